// Titles of the program's message boxes, and the messages composed from parts.
#pragma once
#include <string>

// Input errors and calculation faults.
inline constexpr const char* kErrorTitle = "エラーメッセージ";
// Confirmations.
inline constexpr const char* kConfirmTitle = "確認";

// A figure its button worked out, withdrawn when an input it is worked out from changed:
// "裏込め土の内部摩擦角が変わったため、計算で求めた安定計算時の壁面摩擦角δを取り消しました。
// δの「計算する」で計算し直してください。"
inline std::string withdrawnFigureMessage(const std::string& input, const std::string& figure,
                                          const std::string& button) {
    return input + "が変わったため、計算で求めた" + figure + "を取り消しました。" + button + "で計算し直してください。";
}

// The hand-over gave another section KA than the one the user typed over: "設計条件または
// 寸法が変わったため、入力された主働土圧係数KA=0.46をKA=0.512に置き換えました。"
inline std::string replacedKaMessage(const std::string& typed, const std::string& given) {
    return "設計条件または寸法が変わったため、入力された主働土圧係数KA=" + typed + "をKA=" + given + "に置き換えました。";
}
