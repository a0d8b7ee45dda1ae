// drawpictures: draws every picture of the Pellorin trainer with QPainter and
// writes them into the program's pictures folder.
//
//   drawpictures [folder]
//
// Without a folder the pictures go to src/pictures of the source tree. After
// writing, every file is read back and its size and format are checked.

#include "pictures.h"
#include "sampledata.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

#include <functional>

namespace {

// Kind sets three things for a picture: the pixel format and background it is drawn on, the name
// used to save it, and the name its read-back must report. Only Png keeps an alpha channel.
enum class Kind { Jpeg, Bmp, Png };

// One entry of the picture list. The read-back compares against file and size, and kind picks the
// format. Owner and caption are only printed in the report. draw paints the whole picture and gets
// the same size that is checked.
struct PictureSpec {
    QString file;
    QSize size;
    Kind kind;
    QString owner;   // window and image control (or other use)
    QString caption; // figure caption or window caption
    std::function<void(QPainter &, QSize)> draw;
};

// Turns a sample table maker into a draw callable. The table is built inside the lambda each time
// the picture is drawn, so specs() itself builds no tables.
auto table(sample::Table (*make)())
{
    return [make](QPainter &p, QSize s) { pictures::browse(p, s, make()); };
}

QList<PictureSpec> specs()
{
    using namespace pictures;
    using K = Kind;
    // The order of this list is the order of writing and of the report rows. Each size is later
    // compared exactly with the file read back.
    return {
        // start screen, main menu, icons, cursor
        {"start.jpg", {482, 482}, K::Jpeg, "Form1.Image1", "start screen", startScreen},
        {"menu.jpg", {482, 482}, K::Jpeg, "Form59.Image1", "main menu", menuScreen},
        {"app-icon-32.png", {32, 32}, K::Png, "program icon", "", appIcon},
        {"app-icon-64.png", {64, 64}, K::Png, "program icon", "", appIcon},
        // the same icon at the sizes the desktop's menus and launchers ask for
        {"app-icon-48.png", {48, 48}, K::Png, "desktop icon", "", appIcon},
        {"app-icon-128.png", {128, 128}, K::Png, "desktop icon", "", appIcon},
        {"app-icon-256.png", {256, 256}, K::Png, "desktop icon", "", appIcon},
        {"window-icon-32.png", {32, 32}, K::Png, "secondary window icon", "", windowIcon},
        {"window-icon-64.png", {64, 64}, K::Png, "secondary window icon", "", windowIcon},
        {"link-cursor.png", {32, 32}, K::Png, "link label cursor", "", linkCursor},
        // the whole client area of the choice training result window
        {"result-background.jpg", {449, 337}, K::Jpeg, "Form49.Picture", "选择题训练结果",
         resultBackground},
        // pictures of the Visual FoxPro screen and the sample pictures
        {"vfp-interface.jpg", {656, 446}, K::Jpeg, "Form41.Image1",
         "Visual FoxPro6.0界面", mainWindow},
        {"sample-student.jpg", {458, 258}, K::Jpeg, "Form42.Image1", "样张 学生",
         table(sample::student)},
        {"sample-student-scores.jpg", {329, 262}, K::Jpeg, "Form43.Image1",
         "样张 学生成绩", table(sample::studentScores)},
        // figures of the study texts
        {"fig-1-1-hierarchy.bmp", {304, 230}, K::Bmp, "Form50.Image1", "图1.1层次模型",
         hierarchyModel},
        {"fig-1-2-network.bmp", {346, 256}, K::Bmp, "Form50.Image2", "图1.2网状模型",
         networkModel},
        {"fig-1-3-main-window.bmp", {346, 256}, K::Bmp, "Form50.Image3",
         "图1.3 VFP主窗口", mainWindowParts},
        {"fig-2-1-options.jpg", {460, 377}, K::Jpeg, "Form45.Image1", "图2.1 选项对话框",
         optionsDialog},
        {"fig-2-2-new.jpg", {238, 407}, K::Jpeg, "Form45.Image2", "图2.2 新建对话框",
         newDialog},
        {"fig-2-3-create.jpg", {445, 343}, K::Jpeg, "Form45.Image3", "图2.3 创建对话框",
         createDialog},
        {"fig-2-4-table-designer.jpg", {468, 248}, K::Jpeg, "Form45.Image4",
         "图2.4 表设计器对话框", tableDesignerNew},
        {"fig-2-5-table-designer-fields.jpg", {468, 243}, K::Jpeg, "Form45.Image5",
         "图2.5 表设计器对话框", tableDesignerFields},
        {"fig-2-6-confirm.jpg", {391, 154}, K::Jpeg, "Form46.Image1", "图2.6 确认对话框",
         confirmDialog},
        {"fig-2-7-wizard-step1.jpg", {398, 297}, K::Jpeg, "Form46.Image2",
         "图2.7 步骤1字段选取对话框", wizardFields},
        {"fig-2-8-wizard-database.jpg", {353, 273}, K::Jpeg, "Form46.Image3", "图2.8",
         wizardDatabase},
        {"fig-2-9-wizard-step2.jpg", {398, 297}, K::Jpeg, "Form46.Image4",
         "图2.9 步骤2修改字段设置", wizardFieldSettings},
        {"fig-2-10-wizard-step3.jpg", {400, 299}, K::Jpeg, "Form46.Image5",
         "图2.10 步骤3为表建索引", wizardIndex},
        {"fig-2-11-wizard-step4.jpg", {396, 300}, K::Jpeg, "Form46.Image6",
         "图2.11 步骤4完成", wizardFinish},
        {"fig-2-12-table-designer.jpg", {468, 243}, K::Jpeg, "Form66.Image1",
         "图2.12 表设计器", tableDesignerModify},
        {"fig-2-13-deletion-marks.jpg", {459, 279}, K::Jpeg, "Form66.Image2",
         "图2.13 添加删除标记", browseWithDeletionMarks},
        {"fig-2-14-expression-builder.jpg", {461, 420}, K::Jpeg, "Form66.Image3",
         "图2.14表达式生成器", expressionBuilder},
        {"fig-2-15-data-session.jpg", {428, 285}, K::Jpeg, "Form66.Image4",
         "图2.15数据工作期", dataSession},
        // the four sample tables of the 样张 window that also loads study texts
        {"sample-students.jpg", {253, 282}, K::Jpeg, "Form44.Image1", "样张 学生专业",
         table(sample::studentMajor)},
        {"sample-majors.jpg", {184, 235}, K::Jpeg, "Form44.Image2", "样张 校专业",
         table(sample::major)},
        {"sample-courses.jpg", {262, 372}, K::Jpeg, "Form44.Image3", "样张 课程",
         table(sample::course)},
        {"sample-electives.jpg", {257, 245}, K::Jpeg, "Form44.Image4", "样张 选修",
         table(sample::elective)},
        // the designers shown beside the unit exercises
        {"unit-form-designer.jpg", {480, 320}, K::Jpeg, "FormDesignFigure.Image1",
         "图示：表单设计器", formDesigner},
        {"unit-menu-designer.jpg", {480, 320}, K::Jpeg, "MenuDesignFigure.Image1",
         "图示：菜单设计器", menuDesigner},
    };
}

// Names passed to QImage::save. The empty fallback is reached only for a value outside the three
// enumerators.
const char *formatName(Kind k)
{
    switch (k) {
    case Kind::Jpeg: return "JPG";
    case Kind::Bmp: return "BMP";
    case Kind::Png: return "PNG";
    }
    return "";
}

// Names as QImageReader::format() reports them, which are not the save names. A file saved as
// "JPG" reads back as "jpeg", so the check compares against these and not against formatName.
QByteArray readerName(Kind k)
{
    switch (k) {
    case Kind::Jpeg: return "jpeg";
    case Kind::Bmp: return "bmp";
    case Kind::Png: return "png";
    }
    return {};
}

bool write(const PictureSpec &picture, const QDir &dir)
{
    const bool alpha = picture.kind == Kind::Png;
    // PNG pictures are drawn on premultiplied ARGB and start fully transparent, so icons and the
    // cursor keep see-through corners. JPEG and BMP start on opaque white.
    QImage image(picture.size, alpha ? QImage::Format_ARGB32_Premultiplied
                                  : QImage::Format_RGB32);
    image.fill(alpha ? QColor(Qt::transparent) : QColor(Qt::white));
    {
        // The painter lives in its own block so that painting has ended before the image is
        // converted and saved.
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        picture.draw(p, picture.size);
    }
    // Opaque pictures are reduced to 24-bit RGB before saving, which drops the unused alpha byte
    // of RGB32.
    if (!alpha)
        image = image.convertToFormat(QImage::Format_RGB888);
    // JPEG is saved at quality 90. -1 leaves the writer's default for the lossless formats. save
    // returns false on failure, and the caller counts that.
    const int quality = picture.kind == Kind::Jpeg ? 90 : -1;
    return image.save(dir.filePath(picture.file), formatName(picture.kind), quality);
}

QString pad(const QString &s, int width)
{
    // Chinese characters take two columns in a terminal
    int cols = 0;
    // Counts a character at 0x2E80 or above as two columns and any other as one. For example,
    // pad("学号", 10) counts 4 columns and appends 6 spaces. A string wider than width gets no
    // spaces and is not cut, so it pushes the rest of its row to the right.
    for (QChar c : s)
        cols += c.unicode() >= 0x2E80 ? 2 : 1;
    return s + QString(std::max(0, width - cols), QLatin1Char(' '));
}

} // namespace

int main(int argc, char **argv)
{
    // A QGuiApplication must exist before the painters use QFont and draw text.
    QGuiApplication app(argc, argv);
    // A folder given on the command line is decoded with the local 8-bit encoding. Otherwise the
    // build-time PICTURES_DIR is used.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QStringLiteral(PICTURES_DIR);
    QDir dir(folder);
    // mkpath(".") creates the folder and any missing parents, and it also succeeds when the folder
    // already exists. A failure here stops the run before any picture is drawn.
    if (!dir.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot create " << folder << "\n";
        return 1;
    }

    QTextStream out(stdout);
    // Failed writes and failed checks go into this one count. Any nonzero total makes the exit
    // status 1.
    int failures = 0;
    const QList<PictureSpec> all = specs();
    // A failed write is reported but does not stop the loop, so every other picture is still
    // written.
    for (const PictureSpec &picture : all) {
        if (!write(picture, dir)) {
            out << "cannot write " << picture.file << "\n";
            ++failures;
        }
    }

    // read every file back
    out << "pictures in " << QDir::cleanPath(dir.absolutePath()) << "\n\n";
    out << pad("file", 36) << pad("size", 10) << pad("format", 8)
        << pad("belongs to", 24) << "caption\n";
    for (const PictureSpec &picture : all) {
        QImageReader reader(dir.filePath(picture.file));
        const QSize size = reader.size();
        const QByteArray format = reader.format();
        // A missing or unreadable file yields an invalid size and an empty format, so ok becomes
        // false. Both size and format must match for a row to pass.
        const bool ok = size == picture.size && format == readerName(picture.kind);
        if (!ok)
            ++failures;
        out << pad(picture.file, 36)
            << pad(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), 10)
            << pad(QString::fromLatin1(format), 8) << pad(picture.owner, 24)
            << picture.caption << (ok ? "" : "   <-- expected another size or format")
            << "\n";
    }
    // The hotspot is only printed. A PNG file carries no hotspot, so it has to be supplied
    // separately wherever the cursor is made.
    out << "\nlink cursor hotspot: " << pictures::kCursorHotX << ", "
        << pictures::kCursorHotY << "\n";
    // On success the number shown is the count of specs. On failure it is the problem count, which
    // can exceed the number of pictures, because one picture may fail both the write and the
    // check.
    out << (failures ? "FAILED: " : "all ") << (failures ? failures : all.size())
        << (failures ? " problem(s)\n" : " pictures written and verified\n");
    return failures ? 1 : 0;
}
