// Face names and font attribute records as Qt fonts, and back.
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "pm/gpi/detail/application.h"
#include "pm/gpi/detail/fonts.h"

namespace pm::detail {

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr qreal kDefaultPointSize = 10.0;
constexpr FIXED kOnePoint = MAKEFIXED(1, 0);

}  // namespace

QFont FontForFace(const QString& face) {
    EnsureApplication();
    QFont font;
    const auto is = [&face](const char* name) { return face.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("System VIO")) {
        font.setFamily(QStringLiteral("monospace"));
        font.setStyleHint(QFont::TypeWriter);
    } else if (is("WarpSans")) {
        font.setFamily(QGuiApplication::font().family());
    } else if (is("Helv")) {
        font.setFamily(QStringLiteral("sans-serif"));
        font.setStyleHint(QFont::SansSerif);
    } else if (is("Tms Rmn")) {
        font.setFamily(QStringLiteral("serif"));
        font.setStyleHint(QFont::Serif);
    } else {
        font.setFamily(face);
    }
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QString FaceNameOf(const FATTRS& attrs) {
    const char* end = std::find(attrs.szFacename, attrs.szFacename + sizeof attrs.szFacename, '\0');
    return QString::fromLatin1(attrs.szFacename, static_cast<qsizetype>(end - attrs.szFacename));
}

QFont StyledFont(const FATTRS& attrs) {
    QFont font = FontForFace(FaceNameOf(attrs));
    font.setItalic((attrs.fsSelection & FATTR_SEL_ITALIC) != 0);
    font.setBold((attrs.fsSelection & FATTR_SEL_BOLD) != 0);
    font.setUnderline((attrs.fsSelection & FATTR_SEL_UNDERSCORE) != 0);
    font.setStrikeOut((attrs.fsSelection & FATTR_SEL_STRIKEOUT) != 0);
    return font;
}

QFont FontFromFattrs(const FATTRS& attrs, FIXED pointSize) {
    QFont font = StyledFont(attrs);
    // Sizes below one point are no size (the settings' default is 4/65536 of a point).
    if (pointSize >= kOnePoint) {
        font.setPointSizeF(pointSize / 65536.0);
    } else if (attrs.lMaxBaselineExt > 0) {
        font.setPixelSize(attrs.lMaxBaselineExt);
    } else {
        font.setPointSizeF(kDefaultPointSize);
    }
    return font;
}

FATTRS FattrsFromFont(const QFont& font) {
    FATTRS attrs{};
    attrs.usRecordLength = sizeof(FATTRS);
    if (font.italic()) attrs.fsSelection |= FATTR_SEL_ITALIC;
    if (font.bold()) attrs.fsSelection |= FATTR_SEL_BOLD;
    if (font.underline()) attrs.fsSelection |= FATTR_SEL_UNDERSCORE;
    if (font.strikeOut()) attrs.fsSelection |= FATTR_SEL_STRIKEOUT;
    const QByteArray family = font.family().toLatin1();
    std::memcpy(attrs.szFacename, family.constData(),
                std::min<std::size_t>(static_cast<std::size_t>(family.size()), sizeof attrs.szFacename - 1));
    const LONG pixels = font.pixelSize() > 0
                            ? font.pixelSize()
                            : static_cast<LONG>(std::lround(font.pointSizeF() * GPI_FONT_RESOLUTION / kPointsPerInch));
    attrs.lMaxBaselineExt = pixels;
    attrs.lAveCharWidth = pixels;
    attrs.fsFontUse = FATTR_FONTUSE_OUTLINE;
    return attrs;
}

}  // namespace pm::detail
