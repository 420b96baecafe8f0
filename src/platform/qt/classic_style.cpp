#include "platform/qt/classic_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFocusRect>

namespace plat::qt {

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ClassicStyle::polish(QPalette& palette) {
    QProxyStyle::polish(palette);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, kDisabledText);
    palette.setColor(QPalette::Disabled, QPalette::Light, kDisabledEmboss);
}

void ClassicStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                                const QString& text, QPalette::ColorRole textRole) const {
    if (!enabled && textRole != QPalette::NoRole && !text.isEmpty()) {
        // Engraved: a light copy one pixel down and to the right, the grey text over it.
        painter->save();
        painter->setPen(pal.color(QPalette::Disabled, QPalette::Light));
        painter->drawText(rect.translated(1, 1), flags, text);
        painter->restore();
    }
    QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {
        // Always shown, whether the user or the program moved the focus: Enter presses
        // the focused button, so the user must see which one it is.
        painter->save();
        QPen pen(option->palette.color(QPalette::WindowText));
        pen.setStyle(Qt::DotLine);
        pen.setWidth(1);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

namespace {

// An option or check box without a caption has nowhere to put the dotted mark but over its
// small indicator, where it is hardly seen; the indicator stands on the selection colour
// as well, as the text of a focused box does.
bool bareIndicatorWithFocus(QStyle::ControlElement element, const QStyleOption* option) {
    if (element != QStyle::CE_RadioButton && element != QStyle::CE_CheckBox) return false;
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    return button && (button->state & QStyle::State_HasFocus) && button->text.isEmpty() && button->icon.isNull();
}

}  // namespace

// A drop-down list with the focus shows its item in the selection colours, as the classic
// list does: without it a key pressed there picks an item unseen. The field is too low for
// the dotted mark beside the item's text.
void ClassicStyle::drawFocusedListLabel(const QStyleOptionComboBox& combo, QPainter* painter,
                                        const QWidget* widget) const {
    QRect field = subControlRect(CC_ComboBox, &combo, SC_ComboBoxEditField, widget).adjusted(1, 1, -1, -1);
    painter->save();
    painter->fillRect(field, combo.palette.color(QPalette::Highlight));
    painter->setPen(combo.palette.color(QPalette::HighlightedText));
    QStyleOptionComboBox shown = combo;
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        shown.palette.setColor(role, combo.palette.color(QPalette::HighlightedText));
    QProxyStyle::drawControl(CE_ComboBoxLabel, &shown, painter, widget);
    painter->restore();
}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (element == CE_ComboBoxLabel) {
        const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (combo && !combo->editable && (combo->state & State_HasFocus))
            return drawFocusedListLabel(*combo, painter, widget);
    }
    if (bareIndicatorWithFocus(element, option)) {
        // The indicator inside a square of the selection colour, then its dotted mark.
        painter->fillRect(option->rect, option->palette.color(QPalette::Highlight));
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    // Fusion marks a focused button by its outline, and only after a key moved the focus;
    // the classic button carries the dotted mark inside its bevel.
    if (element == CE_PushButtonBevel && (option->state & State_HasFocus)) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*option);
        focus.rect = option->rect.adjusted(3, 3, -3, -3);
        drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

void installClassicStyle() {
    auto* style = new ClassicStyle;
    QApplication::setStyle(style);
    QPalette palette = QApplication::palette();
    style->polish(palette);
    QApplication::setPalette(palette);
}

}  // namespace plat::qt
