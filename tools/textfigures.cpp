// Prints a study text's figures beside its catalogue row, and every way it misses them.
//   textfigures vfp 3        the Visual FoxPro text of row 3
//   textfigures sql 5        the SQL Server text of row 5
//   textfigures all          every text that exists
// Texts are read from the source tree, so an author sees an edit at once, without a rebuild.

#include "runtime/Content.h"
#include "studytexts/TextCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {
QString readFile(const QString& path, bool* ok) {
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    return *ok ? QString::fromUtf8(f.readAll()) : QString();
}

int report(QTextStream& out, const QString& kind, int row) {
    const QList<TextFigures>& table = kind == u"vfp"_s ? vfpTextFigures() : sqlTextFigures();
    if (row < 1 || row > table.size()) {
        out << "no such row: " << kind << ' ' << row << '\n';
        return 2;
    }
    const QString folder = kind == u"vfp"_s ? u"studytexts"_s : u"study"_s;
    const QString base = u"%1/src/%2/content/%3%4"_s.arg(QStringLiteral(PELLORIN_SOURCE_DIR), folder, kind)
                             .arg(row, 2, 10, QLatin1Char('0'));
    bool ok = false;
    const QString raw = readFile(base + u".txt"_s, &ok);
    if (!ok) {
        out << kind << ' ' << row << ": no text yet (" << base << ".txt)\n";
        return 1;
    }
    bool hasExpect = false;
    const QString expect = readFile(base + u".expect"_s, &hasExpect);
    const QString text = contentFromFile(raw.toUtf8());
    const TextFigures& fig = table[row - 1];
    const TextMeasure m = measureText(text);
    out << kind << ' ' << row << ":  characters " << m.characters << '/' << fig.characters << "  lines " << m.lines
        << '/' << fig.lines << "  empty " << m.emptyLines.size();
    if (fig.emptyLines >= 0)
        out << '/' << fig.emptyLines;
    else if (fig.blocks > 0)
        out << '/' << fig.blocks - 1;
    if (fig.blocks > 0 && !fig.doubleSpaced)
        out << "  blocks " << m.blockStarts.size() << '/' << fig.blocks;
    out << "  longest " << m.longest << '\n';
    if (!hasExpect)
        out << "  (no " << base << ".expect)\n";
    const QStringList problems = checkText(text, fig, expect);
    for (const QString& p : problems)
        out << "  - " << p << '\n';
    if (problems.isEmpty())
        out << "  all figures met\n";
    return problems.isEmpty() ? 0 : 1;
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 1 && args[0] == u"all"_s) {
        int rc = 0;
        for (int r = 1; r <= vfpTextFigures().size(); ++r)
            rc |= report(out, u"vfp"_s, r);
        for (int r = 1; r <= sqlTextFigures().size(); ++r)
            rc |= report(out, u"sql"_s, r);
        return rc;
    }
    if (args.size() != 2 || (args[0] != u"vfp"_s && args[0] != u"sql"_s)) {
        out << "usage: textfigures vfp|sql ROW   or   textfigures all\n";
        return 2;
    }
    return report(out, args[0], args[1].toInt());
}
