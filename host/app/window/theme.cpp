#include "host/app/window/theme.h"

#include <QApplication>
#include <QFile>
#include <QProxyStyle>

#include "host/view/palette.h"

namespace host {
namespace {

// Qt's stock pictures on OK and Cancel and in message boxes do not go with the product's icons.
class ProductStyle : public QProxyStyle {
public:
    ProductStyle() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        switch (icon) {
            case SP_MessageBoxInformation: return WindowIcon("message_information");
            case SP_MessageBoxQuestion: return WindowIcon("message_question");
            case SP_MessageBoxWarning: return WindowIcon("message_warning");
            case SP_MessageBoxCritical: return WindowIcon("message_error");
            default: return QProxyStyle::standardIcon(icon, option, widget);
        }
    }
};

}  // namespace

void ApplyTheme() {
    constexpr QRgb kWindow = 0xfff3f5f8;
    constexpr QRgb kButton = 0xfff1f3f6;
    constexpr QRgb kFaintText = 0xff98a2ae;
    QPalette palette{QColor(kButton), QColor(kWindow)};
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, kInk);
        palette.setColor(QPalette::Disabled, role, kFaintText);
    }
    palette.setColor(QPalette::Base, kPaper);
    palette.setColor(QPalette::Disabled, QPalette::Base, kWindow);
    palette.setColor(QPalette::AlternateBase, kWindow);
    palette.setColor(QPalette::PlaceholderText, kFaintText);
    palette.setColor(QPalette::Highlight, kAccent);
    palette.setColor(QPalette::HighlightedText, kPaper);
    palette.setColor(QPalette::Link, kAccent);
    QApplication::setStyle(new ProductStyle);
    QApplication::setPalette(palette);
    QApplication::setWindowIcon(WindowIcon("app"));
}

QString WindowStyleSheet() {
    QFile file(":/window/window.qss");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QIcon WindowIcon(const QString& name) {
    return name.isEmpty() ? QIcon() : QIcon(":/window/icons/" + name + ".svg");
}

}  // namespace host
