// form_shot TYPE OUTDIR [SCALE]
// Writes OUTDIR/TYPE_page<N>.png for every page of the form's design data
// (hidden controls dashed, text overflowing its box in red) and prints every
// caption that is wider than its control. Fonts: "MS Sans Serif" is drawn
// as Liberation Sans, as the program's platform layer does; 15 twips = 1 px.

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "contract/types/form_def.h"
#include "platform/qt/knopf_text.h"

using namespace dorvala::contract;

namespace {

// At 15 twips per pixel, the page of 11600 by 7400 twips is about 773 by 493 pixels before SCALE
// is applied.
constexpr double kTwipsPerPixel = 15.0;
constexpr int kPageWidth = 11600;
constexpr int kPageHeight = 7400;

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Points are converted to pixels at 96 per 72; for example, 8 pt gives lround(10.67), which is 11
// px. A fontSize of zero or less falls back to kDefaultFontSize. Text boxes and combo boxes are
// always bold; other kinds are bold only with kBold.
QFont fontOf(const ControlDef& c) {
    QFont f(QStringLiteral("Liberation Sans"));
    const double pt = c.fontSize > 0 ? c.fontSize : kDefaultFontSize;
    f.setPixelSize(static_cast<int>(std::lround(pt * 96.0 / 72.0)));
    const bool boldByLook = c.kind == ControlKind::TextBox || c.kind == ControlKind::ComboBox;
    f.setBold(boldByLook || (c.flags & kBold));
    return f;
}

// Converts twips to unscaled pixels; the painter applies SCALE on top.
QRectF pixels(const ControlDef& c) {
    return QRectF(c.left / kTwipsPerPixel, c.top / kTwipsPerPixel, c.width / kTwipsPerPixel, c.height / kTwipsPerPixel);
}

// Returns the text after "[NAME:" up to the next "]"; for example, "x[NAME:txtOrt]" gives
// "txtOrt". Without the marker it is empty, and without a closing "]" it is the rest of the tag.
std::string_view nameOf(std::string_view tag) {
    const auto b = tag.find("[NAME:");
    if (b == std::string_view::npos) return {};
    const auto e = tag.find(']', b);
    return tag.substr(b + 6, e - b - 6);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // Too few arguments, like an unknown form type, ends with exit code 2 before any file is
    // written.
    if (argc < 3) {
        std::fprintf(stderr, "usage: form_shot TYPE OUTDIR [SCALE]\n");
        return 2;
    }
    const FormDef* form = formFuerTyp(argv[1]);
    if (!form) {
        std::fprintf(stderr, "unknown type %s\n", argv[1]);
        return 2;
    }
    const double scale = argc > 3 ? std::atof(argv[3]) : 2.0;
    QDir().mkpath(QString::fromLocal8Bit(argv[2]));
    int overflowing = 0;

    for (int page = 0; page < static_cast<int>(form->pages.size()); ++page) {
        // With the default scale of 2, each page image is int(1546.67) by int(986.67), which is
        // 1546 by 986 pixels.
        const QSize size(static_cast<int>(kPageWidth / kTwipsPerPixel * scale),
                         static_cast<int>(kPageHeight / kTwipsPerPixel * scale));
        QImage img(size, QImage::Format_RGB32);
        img.fill(QColor(236, 233, 216));
        QPainter p(&img);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(scale, scale);

        // All controls are scanned once per page, and only those whose page index matches are
        // drawn.
        for (const ControlDef& c : form->controls) {
            if (c.page != page) continue;
            const bool hidden = c.flags & kHidden;
            const QRectF r = pixels(c);
            QPen frame(hidden ? QColor(160, 160, 160) : QColor(90, 90, 90));
            frame.setStyle(hidden ? Qt::DashLine : Qt::SolidLine);
            // Line widths are divided by scale, so frames stay one device pixel wide at any scale.
            frame.setWidthF(1.0 / scale);
            p.setFont(fontOf(c));
            const QFontMetricsF fm(p.font());

            QString caption;
            // room is the width the caption may use: the control's width, minus the box and a
            // 4-pixel gap for check boxes.
            double room = r.width();
            switch (c.kind) {
            case ControlKind::TextBox:
            case ControlKind::ComboBox: {
                p.setPen(frame);
                p.setBrush(hidden ? QColor(245, 245, 245) : Qt::white);
                p.drawRect(r);
                if (c.kind == ControlKind::ComboBox) p.drawRect(QRectF(r.right() - 16, r.top(), 16, r.height()));
                p.setPen(QColor(0, 0, 128));
                // An empty text box shows its tag's name, faded to 35% opacity. save and restore
                // keep that opacity from carrying over to later controls.
                const QString shown = c.text.empty() ? qs(nameOf(c.tag)) : qs(c.text);
                p.save();
                p.setOpacity(c.text.empty() ? 0.35 : 1.0);
                p.drawText(r.adjusted(2, 0, -2, 0),
                           Qt::AlignVCenter | ((c.flags & kRightAligned) ? Qt::AlignRight : Qt::AlignLeft), shown);
                p.restore();
                break;
            }
            case ControlKind::CheckBox: {
                p.setPen(frame);
                p.setBrush(Qt::white);
                const double box = 13.0;
                p.drawRect(QRectF(r.left(), r.center().y() - box / 2, box, box));
                caption = qs(c.text);
                room = r.width() - box - 4;
                p.setPen(Qt::black);
                // The 4000-pixel width lets the caption run past the control, so an overflow is
                // drawn rather than clipped.
                p.drawText(QRectF(r.left() + box + 4, r.top(), 4000, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
                           caption);
                break;
            }
            case ControlKind::Label:
            case ControlKind::PlainLabel: {
                caption = qs(c.text);
                const Qt::Alignment a = (c.flags & kCentered) ? Qt::AlignHCenter : Qt::AlignLeft;
                p.setPen(hidden ? QColor(150, 150, 150) : Qt::black);
                // Centred labels are drawn inside r. Left-aligned labels get an open-ended width,
                // so their overflow shows as well.
                if (c.flags & kCentered)
                    p.drawText(r, a | Qt::AlignTop, caption);
                else
                    p.drawText(QRectF(r.left(), r.top(), 4000, r.height()), a | Qt::AlignTop, caption);
                break;
            }
            case ControlKind::BlockButton: {
                p.setPen(frame);
                p.setBrush(QColor(225, 225, 225));
                p.drawRect(r);
                p.setPen(Qt::black);
                caption = qs(c.text);
                // As the program's button draws it: blanks kept, broken at blanks.
                p.drawText(dorvala::platform::knopfTextRaum(r), dorvala::platform::kKnopfTextFlags, caption);
                break;
            }
            case ControlKind::Line: {
                p.setPen(QPen(Qt::black, 1.0 / scale));
                p.drawLine(r.topLeft(), r.bottomRight());
                break;
            }
            }
            // Buttons are judged by knopfTextPasst on the wrapped text. Clearing caption
            // afterwards skips the single-line width check below for them.
            if (c.kind == ControlKind::BlockButton) {
                // Button captions wrap onto further lines, as the button does.
                if (!dorvala::platform::knopfTextPasst(fm, r, caption)) {
                    ++overflowing;
                    std::printf("page %d button %d: caption does not fit\n", page, c.index);
                }
                caption.clear();
            }
            if (!caption.isEmpty()) {
                const double need = fm.horizontalAdvance(caption);
                // Half a pixel of tolerance. need and room are pixels but are printed multiplied
                // by 15 as twips, so 100 px prints as 1500. An overflowing control gets a red
                // frame.
                if (need > room + 0.5) {
                    ++overflowing;
                    std::printf("page %d %s %d: needs %.0f twips, has %.0f: %s\n", page,
                                c.kind == ControlKind::Label        ? "lblM"
                                : c.kind == ControlKind::PlainLabel ? "plain label"
                                                                    : "chkM",
                                c.index, need * kTwipsPerPixel, room * kTwipsPerPixel, caption.toUtf8().constData());
                    p.setPen(QPen(Qt::red, 1.0 / scale));
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(r);
                }
            }
        }
        p.end();
        // The file is OUTDIR/<typeCode>_page<N>.png, where N counts pages from 0.
        const QString file =
            QStringLiteral("%1/%2_page%3.png").arg(QString::fromLocal8Bit(argv[2]), qs(form->typeCode)).arg(page);
        img.save(file);
    }
    // The program returns 0 even when captions overflow; only this count and the lines above
    // report them.
    std::printf("%d caption(s) wider than their control\n", overflowing);
    return 0;
}
