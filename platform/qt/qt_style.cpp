// Control parts in the desktop look: each part is drawn by Qt's Fusion style into a
// QImage that starts as a copy of the context's pixels, then copied back through the
// context's clip. Called by every control of the layer (platform/control_paint.h).
#include "platform/control_paint.h"
#include "platform/gdi_internal.h"
#include "platform/qt/qt_drawing.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

QStyle* gLookStyle = nullptr;   // the Fusion style, owned by the Qt application
QPalette* gLookPalette = nullptr; // palette of the look colours, made with the style

// Colours of the look (0x00RRGGBB), indexed by kLookColour*: the classic desktop values
// the class brushes use, so controls and erased backgrounds match.
const uint32_t kLookColours[] = {
    0xF0F0F0, // button face
    0xFFFFFF, // window background
    0x000000, // window text
    0x0078D7, // highlight
    0xFFFFFF, // highlight text
    0x6D6D6D, // gray text
    0xFFFFE1, // tooltip background
    0xF0F0F0, // dialog background
};

QColor lookColour(int which)
{
    uint32_t c = kLookColours[which];
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

// Makes the style and its palette on first use; false when Qt cannot start.
bool ensureLookStyle()
{
    if (gLookStyle)
        return true;
    if (!ensureQtGuiApplication() || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    QtFontMetrics metrics;
    QtFontRequest request = {"Liberation Sans", 11, 400, false, false, false};
    qtGetFontMetrics(&request, &metrics); // registers the Liberation fonts when missing
    gLookStyle = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!gLookStyle)
        return false;
    gLookStyle->setParent(QCoreApplication::instance());
    QObject::connect(gLookStyle, &QObject::destroyed, [] {
        gLookStyle = nullptr;
        delete gLookPalette;
        gLookPalette = nullptr;
    });
    QPalette palette = gLookStyle->standardPalette();
    for (int group = 0; group < 2; group++) {
        QPalette::ColorGroup g = group == 0 ? QPalette::Active : QPalette::Inactive;
        palette.setColor(g, QPalette::Button, lookColour(kLookColourButtonFace));
        palette.setColor(g, QPalette::Window, lookColour(kLookColourDialog));
        palette.setColor(g, QPalette::Base, lookColour(kLookColourWindow));
        palette.setColor(g, QPalette::Text, lookColour(kLookColourWindowText));
        palette.setColor(g, QPalette::WindowText, lookColour(kLookColourWindowText));
        palette.setColor(g, QPalette::ButtonText, lookColour(kLookColourWindowText));
        palette.setColor(g, QPalette::Highlight, lookColour(kLookColourHighlight));
        palette.setColor(g, QPalette::HighlightedText, lookColour(kLookColourHighlightText));
        palette.setColor(g, QPalette::ToolTipBase, lookColour(kLookColourTooltip));
        palette.setColor(g, QPalette::ToolTipText, lookColour(kLookColourWindowText));
    }
    palette.setColor(QPalette::Disabled, QPalette::Button, lookColour(kLookColourButtonFace));
    palette.setColor(QPalette::Disabled, QPalette::Window, lookColour(kLookColourDialog));
    palette.setColor(QPalette::Disabled, QPalette::Text, lookColour(kLookColourGrayText));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, lookColour(kLookColourGrayText));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, lookColour(kLookColourGrayText));
    gLookPalette = new QPalette(palette);
    return true;
}

// The font controls draw their captions with: the dialog font's stand-in, unsmoothed.
QFont lookFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    return font;
}

// Fills the common fields of an option from the look.
void fillOption(QStyleOption* option, const PlatControlLook* look, const QRect& rect)
{
    option->rect = rect;
    option->palette = *gLookPalette;
    option->fontMetrics = QFontMetrics(lookFont());
    option->direction = Qt::LeftToRight;
    QStyle::State state = QStyle::State_None;
    if (look->state & kLookEnabled) {
        state |= QStyle::State_Enabled | QStyle::State_Active;
        option->palette.setCurrentColorGroup(QPalette::Active);
    } else {
        option->palette.setCurrentColorGroup(QPalette::Disabled);
    }
    if (look->state & kLookFocused)
        state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    if (look->state & kLookHot)
        state |= QStyle::State_MouseOver;
    if (look->state & kLookPressed)
        state |= QStyle::State_Sunken;
    if (look->state & kLookSelected)
        state |= QStyle::State_Selected;
    if (!(look->state & kLookVertical))
        state |= QStyle::State_Horizontal;
    option->state = state;
}

QString lookText(const PlatControlLook* look)
{
    return look->text ? QString::fromUtf8(look->text) : QString();
}

// Fills a slider option (scroll bars and trackbars) from the look's range and value.
void fillSlider(QStyleOptionSlider* option, const PlatControlLook* look)
{
    option->orientation = (look->state & kLookVertical) ? Qt::Vertical : Qt::Horizontal;
    int32_t maximum = look->maximum;
    if (look->part == kPartScrollBar && look->page > 0)
        maximum = look->maximum - look->page + 1;
    if (maximum < look->minimum)
        maximum = look->minimum;
    option->minimum = look->minimum;
    option->maximum = maximum;
    option->sliderPosition = look->value < look->minimum ? look->minimum
                             : look->value > maximum   ? maximum
                                                       : look->value;
    option->sliderValue = option->sliderPosition;
    option->pageStep = look->page > 0 ? look->page : 1;
    option->singleStep = 1;
    option->upsideDown = false;
}

// Draws one part with the painter onto `rect` (image coordinates of the painter).
void drawPart(QPainter* painter, const PlatControlLook* look, const QRect& rect)
{
    QStyle* style = gLookStyle;
    bool enabled = (look->state & kLookEnabled) != 0;
    switch (look->part) {
    case kPartPushButton: {
        QStyleOptionButton option;
        fillOption(&option, look, rect);
        option.text = lookText(look);
        if (look->state & kLookDefault)
            option.features |= QStyleOptionButton::DefaultButton;
        if (!(look->state & kLookPressed))
            option.state |= QStyle::State_Raised;
        style->drawControl(QStyle::CE_PushButton, &option, painter);
        break;
    }
    case kPartCheckBox:
    case kPartRadioButton: {
        QStyleOptionButton option;
        fillOption(&option, look, rect);
        option.text = lookText(look);
        if (look->state & kLookIndeterminate)
            option.state |= QStyle::State_NoChange;
        else if (look->state & kLookChecked)
            option.state |= QStyle::State_On;
        else
            option.state |= QStyle::State_Off;
        style->drawControl(look->part == kPartCheckBox ? QStyle::CE_CheckBox
                                                       : QStyle::CE_RadioButton,
                           &option, painter);
        break;
    }
    case kPartGroupBox: {
        QStyleOptionGroupBox option;
        fillOption(&option, look, rect);
        option.text = lookText(look);
        option.subControls = QStyle::SC_GroupBoxFrame;
        if (!option.text.isEmpty())
            option.subControls |= QStyle::SC_GroupBoxLabel;
        option.textAlignment = Qt::AlignLeft;
        option.textColor = option.palette.color(QPalette::WindowText);
        option.lineWidth = 1;
        option.features = QStyleOptionFrame::None;
        style->drawComplexControl(QStyle::CC_GroupBox, &option, painter);
        break;
    }
    case kPartEditFrame:
    case kPartListFrame: {
        QStyleOptionFrame option;
        fillOption(&option, look, rect);
        option.lineWidth = 1;
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        painter->fillRect(rect, enabled ? lookColour(kLookColourWindow)
                                        : lookColour(kLookColourButtonFace));
        if (look->part == kPartEditFrame)
            style->drawPrimitive(QStyle::PE_FrameLineEdit, &option, painter);
        else
            style->drawPrimitive(QStyle::PE_Frame, &option, painter);
        break;
    }
    case kPartComboBox:
    case kPartDropDownArrow: {
        QStyleOptionComboBox option;
        fillOption(&option, look, rect);
        option.editable = false;
        option.frame = look->part == kPartComboBox;
        option.currentText = lookText(look);
        option.subControls = look->part == kPartComboBox ? QStyle::SC_All
                                                         : QStyle::SC_ComboBoxArrow;
        if (look->state & kLookPressed)
            option.activeSubControls = QStyle::SC_ComboBoxArrow;
        style->drawComplexControl(QStyle::CC_ComboBox, &option, painter);
        if (look->part == kPartComboBox)
            style->drawControl(QStyle::CE_ComboBoxLabel, &option, painter);
        break;
    }
    case kPartScrollBar: {
        QStyleOptionSlider option;
        fillOption(&option, look, rect);
        fillSlider(&option, look);
        option.subControls = QStyle::SC_All;
        static const QStyle::SubControl kPressed[] = {
            QStyle::SC_None, QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine,
            QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarSlider};
        if (look->pressedPart >= 1 && look->pressedPart <= 5)
            option.activeSubControls = kPressed[look->pressedPart];
        style->drawComplexControl(QStyle::CC_ScrollBar, &option, painter);
        break;
    }
    case kPartTrackbar: {
        QStyleOptionSlider option;
        fillOption(&option, look, rect);
        fillSlider(&option, look);
        option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
        if (look->tickFrequency > 0) {
            option.subControls |= QStyle::SC_SliderTickmarks;
            option.tickPosition = QSlider::TicksBelow;
            option.tickInterval = look->tickFrequency;
        }
        if (look->pressedPart == 5 || (look->state & kLookPressed))
            option.activeSubControls = QStyle::SC_SliderHandle;
        style->drawComplexControl(QStyle::CC_Slider, &option, painter);
        break;
    }
    case kPartUpDown: {
        // Two stacked buttons, each a raised bevel with its arrow, sunken when pressed.
        int half = rect.height() / 2;
        QRect halves[2] = {QRect(rect.left(), rect.top(), rect.width(), half),
                           QRect(rect.left(), rect.top() + half, rect.width(),
                                 rect.height() - half)};
        for (int i = 0; i < 2; i++) {
            QStyleOptionButton option;
            fillOption(&option, look, halves[i]);
            option.state &= ~QStyle::State_Sunken;
            if (look->pressedPart == i + 1)
                option.state |= QStyle::State_Sunken;
            else
                option.state |= QStyle::State_Raised;
            style->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, painter);
            QStyleOption arrow = option;
            arrow.rect = halves[i].adjusted(2, 1, -2, -1);
            style->drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp
                                        : QStyle::PE_IndicatorArrowDown,
                                 &arrow, painter);
        }
        break;
    }
    case kPartProgressBar: {
        QStyleOptionProgressBar option;
        fillOption(&option, look, rect);
        option.minimum = look->minimum;
        option.maximum = look->maximum > look->minimum ? look->maximum : look->minimum + 1;
        option.progress = look->value < option.minimum   ? option.minimum
                          : look->value > option.maximum ? option.maximum
                                                         : look->value;
        option.textVisible = false;
        option.state |= QStyle::State_Horizontal;
        style->drawControl(QStyle::CE_ProgressBar, &option, painter);
        break;
    }
    case kPartToolButton: {
        QStyleOptionToolButton option;
        fillOption(&option, look, rect);
        option.subControls = QStyle::SC_ToolButton;
        option.features = QStyleOptionToolButton::None;
        option.toolButtonStyle = Qt::ToolButtonTextOnly;
        option.text = lookText(look);
        option.state |= QStyle::State_AutoRaise;
        if (look->state & (kLookHot | kLookPressed | kLookChecked))
            option.state |= QStyle::State_Raised;
        if (look->state & kLookChecked)
            option.state |= QStyle::State_On;
        if (look->state & kLookPressed)
            option.activeSubControls = QStyle::SC_ToolButton;
        style->drawComplexControl(QStyle::CC_ToolButton, &option, painter);
        break;
    }
    case kPartTab: {
        QStyleOptionTab option;
        fillOption(&option, look, rect);
        option.text = lookText(look);
        option.shape = QTabBar::RoundedNorth;
        option.position = QStyleOptionTab::Middle;
        if (look->state & kLookSelected)
            option.state |= QStyle::State_Selected;
        style->drawControl(QStyle::CE_TabBarTab, &option, painter);
        break;
    }
    case kPartHeaderSection: {
        QStyleOptionHeader option;
        fillOption(&option, look, rect);
        option.text = lookText(look);
        option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.orientation = Qt::Horizontal;
        option.position = QStyleOptionHeader::Middle;
        option.state |= QStyle::State_Raised;
        style->drawControl(QStyle::CE_Header, &option, painter);
        break;
    }
    case kPartMenuBar: {
        QStyleOptionMenuItem option;
        fillOption(&option, look, rect);
        option.menuItemType = QStyleOptionMenuItem::EmptyArea;
        style->drawControl(QStyle::CE_MenuBarEmptyArea, &option, painter);
        break;
    }
    case kPartMenuBarItem: {
        QStyleOptionMenuItem option;
        fillOption(&option, look, rect);
        option.menuItemType = QStyleOptionMenuItem::Normal;
        option.text = lookText(look);
        option.menuRect = rect;
        if (look->state & (kLookSelected | kLookPressed))
            option.state |= QStyle::State_Selected | QStyle::State_Sunken;
        painter->fillRect(rect, lookColour(kLookColourButtonFace));
        style->drawControl(QStyle::CE_MenuBarItem, &option, painter);
        break;
    }
    case kPartMenuItem: {
        QStyleOptionMenuItem option;
        fillOption(&option, look, rect);
        option.text = lookText(look);
        option.menuRect = rect;
        option.maxIconWidth = 0;
        option.reservedShortcutWidth = 0;
        option.font = lookFont();
        option.checkType = QStyleOptionMenuItem::NonExclusive;
        option.checked = (look->state & kLookChecked) != 0;
        if (look->state & kLookSeparator)
            option.menuItemType = QStyleOptionMenuItem::Separator;
        else if (look->state & kLookSubmenu)
            option.menuItemType = QStyleOptionMenuItem::SubMenu;
        else
            option.menuItemType = QStyleOptionMenuItem::Normal;
        painter->fillRect(rect, option.palette.color(QPalette::Window));
        style->drawControl(QStyle::CE_MenuItem, &option, painter);
        break;
    }
    case kPartMenuFrame: {
        QStyleOptionFrame option;
        fillOption(&option, look, rect);
        option.lineWidth = 1;
        style->drawPrimitive(QStyle::PE_PanelMenu, &option, painter);
        style->drawPrimitive(QStyle::PE_FrameMenu, &option, painter);
        break;
    }
    case kPartTooltip: {
        QStyleOptionFrame option;
        fillOption(&option, look, rect);
        style->drawPrimitive(QStyle::PE_PanelTipLabel, &option, painter);
        painter->setPen(lookColour(kLookColourWindowText));
        painter->drawText(rect.adjusted(3, 1, -3, -1), Qt::AlignLeft | Qt::AlignVCenter,
                          lookText(look));
        break;
    }
    case kPartFocusRect: {
        // The classic dotted rectangle: every other pixel of the edge.
        painter->setPen(lookColour(kLookColourWindowText));
        int left = rect.left(), top = rect.top(), right = rect.right(), bottom = rect.bottom();
        for (int x = left; x <= right; x += 2) {
            painter->drawPoint(x, top);
            painter->drawPoint(x, bottom);
        }
        for (int y = top; y <= bottom; y += 2) {
            painter->drawPoint(left, y);
            painter->drawPoint(right, y);
        }
        break;
    }
    case kPartPanel:
        painter->fillRect(rect, lookColour(kLookColourButtonFace));
        break;
    case kPartItemSelection:
        painter->fillRect(rect, enabled ? lookColour(kLookColourHighlight)
                                        : lookColour(kLookColourButtonFace));
        if (look->text) {
            painter->setPen(enabled ? lookColour(kLookColourHighlightText)
                                    : lookColour(kLookColourWindowText));
            painter->drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                              lookText(look));
        }
        break;
    default:
        break;
    }
}

} // namespace

uint32_t platGetLookColour(int which)
{
    if (which < 0 || which >= (int)(sizeof kLookColours / sizeof kLookColours[0]))
        return 0;
    return kLookColours[which];
}

// Renders the part into a copy of the pixels under it and writes back only the pixels
// inside the context's clip, so overlapping windows and clip regions are respected.
int platPaintControlPart(DcHandle dcHandle, const PlatRect* rect, const PlatControlLook* look)
{
    GdiDc* dc = findDc(dcHandle);
    if (!dc || !rect || !look || look->part < kPartPushButton || look->part > kPartDropDownArrow)
        return 0;
    PlatImage* image = getDcImage(dc);
    if (!image || !image->pixels)
        return 1; // nothing to draw on (the display context): painted nowhere
    PlatRect device = mapRectToDevice(dc, rect->left, rect->top, rect->right, rect->bottom);
    int32_t width = device.right - device.left;
    int32_t height = device.bottom - device.top;
    if (width <= 0 || height <= 0)
        return 1;
    const GdiRectList& clip = getEffectiveClip(dc);
    if (clip.empty())
        return 1;
    if (!ensureLookStyle())
        return 0;
    // Start from what is there, so parts that do not cover their rectangle blend in.
    QImage canvas(width, height, QImage::Format_RGB32);
    for (int32_t y = 0; y < height; y++) {
        uint32_t* row = reinterpret_cast<uint32_t*>(canvas.scanLine(y));
        int32_t iy = device.top + y + dc->origin.y;
        for (int32_t x = 0; x < width; x++) {
            int32_t ix = device.left + x + dc->origin.x;
            bool inside = iy >= 0 && iy < image->height && ix >= 0 && ix < image->width;
            uint32_t pixel = inside ? image->pixels[(size_t)iy * image->stride + ix]
                                    : kLookColours[kLookColourButtonFace];
            row[x] = 0xFF000000u | (pixel & 0x00FFFFFFu);
        }
    }
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(lookFont());
        drawPart(&painter, look, QRect(0, 0, width, height));
    }
    for (const PlatRect& r : clip) {
        int32_t left = r.left > device.left ? r.left : device.left;
        int32_t right = r.right < device.right ? r.right : device.right;
        int32_t top = r.top > device.top ? r.top : device.top;
        int32_t bottom = r.bottom < device.bottom ? r.bottom : device.bottom;
        for (int32_t y = top; y < bottom; y++) {
            const uint32_t* row =
                reinterpret_cast<const uint32_t*>(canvas.constScanLine(y - device.top));
            uint32_t* out = image->pixels + (size_t)(y + dc->origin.y) * image->stride +
                            dc->origin.x;
            for (int32_t x = left; x < right; x++)
                out[x] = row[x - device.left] & 0x00FFFFFFu;
        }
    }
    return 1;
}
