/*
 * Checks the window runtime through small test windows built from rows of twip-sized control
 * specs: when a window loads and unloads, when the program ends, what text boxes, lists, options
 * and labels read back, and how twips, colours, menu bars and fixed-pitch faces become pixels.
 * Each test gets a fresh TestProgram from init, reaches its windows through t->get and t->forms(),
 * and drives them with user:: helpers or QTest events. Alpha's static counters and hook outlive a
 * program, so init clears them too. cleanup destroys the program and requires that no window is
 * left visible.
 */
#include "support/TestProgram.h"

#include "app/SharedWindows.h"
#include "runtime/Fonts.h"
#include "runtime/Form.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTextBlock>

using namespace Qt::StringLiterals;

namespace {
// Small windows that exercise the runtime the way the program's windows do.
class Alpha : public Form {
    Q_OBJECT
public:
    // The form spec is 3000 by 1500 twips, which geometryIsInTwipsAndColoursInBgr expects to
    // become a 200 by 100 pixel client area at 15 twips a pixel.
    explicit Alpha(Program& p) : Form(p, "Alpha", FormSpec{.caption = u"Alpha", .width = 3000, .height = 1500}) {
        // Controls are made from kRows here, so every ctl lookup below has to come after build.
        build(kRows);
        Go = ctl<CommandButton>("Go");
        Box = ctl<TextBox>("Box");
        List = ctl<ComboBox>("List");
        Opt = {ctl<OptionButton>("Opt_0"), ctl<OptionButton>("Opt_1")};
        Caption = ctl<Label>("Caption");
        onClick(Go, &Alpha::Go_Click);
        onClick(List, &Alpha::List_Click);
        // Each option button is wired with its index, so a click on Opt_1 reaches Opt_Click as 1
        // and is logged as "Opt_Click 1".
        for (int i = 0; i < 2; ++i)
            onClick(Opt[i], i, &Alpha::Opt_Click);
        // The text box's mouse-down goes to guardTextBox, which the right-button test expects to
        // show the notice menu and return only once that menu has closed.
        onMouseDown(Box, &Alpha::Box_MouseDown);
        addNoticeMenu(u"内容不可改动"_s);
    }
    void Form_Load() override { ++loads; }

    // Static, so the count survives unload and reload; init sets it back to zero before each test.
    static inline int loads = 0;
    // Static hook run by Go_Click; tests set it to act on the window from inside a click handler,
    // and init clears it.
    static inline std::function<void(Alpha&)> onGo;
    CommandButton* Go;
    TextBox* Box;
    ComboBox* List;
    std::array<OptionButton*, 2> Opt;
    Label* Caption;
    // Filled by the List and Opt click handlers; tests compare it to tell which Click handlers
    // ran.
    QStringList log;

    void Go_Click() {
        if (onGo)
            onGo(*this);
    }
    void List_Click() { log << u"List_Click "_s + List->text(); }
    void Opt_Click(int i) { log << u"Opt_Click %1"_s.arg(i); }
    void Box_MouseDown(Qt::MouseButton b) { guardTextBox(Box, b); }

private:
    // Twips and BGR colours: Go's 150, 150, 1200, 450 become the pixel rect 10, 10, 80, 30, and
    // back 0x0080FFFF reads as red 255, green 255, blue 128.
    static constexpr ControlRow kRows[] = {
        {.kind = Kind::Button, .name = "Go", .caption = u"开始", .left = 150, .top = 150, .width = 1200, .height = 450,
         .back = bgr(0x0080FFFF)},
        {.kind = Kind::TextBox, .name = "Box", .left = 150, .top = 750, .width = 2400, .height = 600},
        {.kind = Kind::Combo, .name = "List", .caption = u"List", .left = 1500, .top = 150, .width = 1200,
         .height = 330},
        {.kind = Kind::Frame, .name = "Group", .left = 0, .top = 0, .width = 900, .height = 600},
        {.kind = Kind::Option, .name = "Opt_0", .caption = u"甲", .left = 0, .top = 0, .width = 450, .height = 300,
         .parent = "Group"},
        {.kind = Kind::Option, .name = "Opt_1", .caption = u"乙", .left = 0, .top = 300, .width = 450,
         .height = 300, .parent = "Group"},
        {.kind = Kind::Label, .name = "Caption", .caption = u"<b>粗体</b>", .left = 0, .top = 1200, .width = 1500,
         .height = 255},
    };
};

// A window with a help menu on its menu bar, sizable or fixed.
class WithMenu : public Form {
    Q_OBJECT
public:
    WithMenu(Program& p, const char* name, Border border)
        : Form(p, name, FormSpec{.caption = u"WithMenu", .width = 3000, .height = 1500, .border = border}) {
        // Go's top of 150 twips and the line at y 0 are client-area places; with a menu bar, both
        // are expected to move down by the bar's height.
        static constexpr ControlRow rows[] = {
            {.kind = Kind::Button, .name = "Go", .caption = u"开始", .left = 150, .top = 150, .width = 1200,
             .height = 450},
            {.kind = Kind::Line, .name = "Line1", .left = 0, .top = 0, .x2 = 2800, .y2 = 0},
        };
        build(rows);
        Go = ctl<CommandButton>("Go");
        Line1 = ctl<LineControl>("Line1");
        // The bar is added after the controls are built, and theMenuBarSitsAboveTheClientArea
        // checks the controls are then moved below it.
        bar = addMenuBar();
        HELP = bar->addMenu(u"帮助（&H)"_s);
        KSGY = HELP->addAction(u"上机练习说明"_s);
    }
    CommandButton* Go;
    LineControl* Line1;
    QMenuBar* bar;
    QMenu* HELP;
    QAction* KSGY;
};
class Sizable : public WithMenu {
    Q_OBJECT
public:
    // A sizable border, so the menu-bar tests expect minimum and maximum size to differ.
    explicit Sizable(Program& p) : WithMenu(p, "Sizable", Border::Sizable) {}
};
class Fixed : public WithMenu {
    Q_OBJECT
public:
    // A fixed single border, so the window's minimum and maximum size are expected to be equal.
    explicit Fixed(Program& p) : WithMenu(p, "Fixed", Border::FixedSingle) {}
};

class Beta : public Form {
    Q_OBJECT
public:
    explicit Beta(Program& p) : Form(p, "Beta", FormSpec{.caption = u"Beta"}) {}
};
} // namespace

class Tst_runtime : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgram> t;

private slots:
    void init() {
        t = std::make_unique<TestProgram>();
        // Alpha's statics are shared by every test in the class, so without these resets one
        // test's load count or hook would leak into the next.
        Alpha::loads = 0;
        Alpha::onGo = nullptr;
    }
    void cleanup() {
        // The program is destroyed first, and the check that follows demands that this leaves no
        // visible window behind.
        t.reset();
        QCOMPARE(visibleWindows(), QStringList());
    }

    void aWindowLoadsOnFirstTouchAndOnlyOnce() {
        QVERIFY(!t->isLoaded<Alpha>());
        // Reaching the window through t->get loads it without showing it; Form_Load runs once
        // here.
        Alpha& a = t->get<Alpha>(); // touching a control's window loads it, hidden
        QCOMPARE(Alpha::loads, 1);
        QVERIFY(!a.isVisible());
        // Showing, hiding and showing again reuses the loaded object, so loads stays at 1 and
        // t->get returns the same address.
        t->forms().show<Alpha>();
        t->forms().hide<Alpha>();
        t->forms().show<Alpha>();
        QCOMPARE(Alpha::loads, 1);
        QCOMPARE(&t->get<Alpha>(), &a);
        QVERIFY(a.isVisible());
    }

    void unloadDiscardsTheWindowAndTheNextTouchStartsAfresh() {
        Alpha& a = t->get<Alpha>();
        a.Box->setText(u"旧的"_s);
        // After unload, t->get builds a new Alpha, so the box is empty again and Form_Load has run
        // twice.
        t->forms().unload<Alpha>();
        QVERIFY(!t->isLoaded<Alpha>());
        QCOMPARE(t->get<Alpha>().Box->text(), QString());
        QCOMPARE(Alpha::loads, 2);
    }

    void aHandlerMayUnloadItsOwnWindowAndShowAnother() {
        t->forms().show<Alpha>();
        Alpha::onGo = [this](Alpha& self) {
            t->forms().unload(&self);
            // The window is only marked for unloading, so its controls can still be used until the
            // handler returns.
            self.Box->setText(u"still here"_s); // the object lives until the handler is done
            t->forms().show<Beta>();
        };
        user::click(t->get<Alpha>().Go);
        QVERIFY(!t->ended);
        // Only once pending work has run is Alpha gone, leaving Beta as the only visible window.
        settle();
        QCOMPARE(visibleWindows(), QStringList{u"Beta"_s});
    }

    void theProgramEndsWhenAHandlerLeavesNoWindowLoaded() {
        t->forms().show<Alpha>();
        Alpha::onGo = [this](Alpha& self) { t->forms().unload(&self); };
        user::click(t->get<Alpha>().Go);
        // With no window loaded once the handler returns, the program counts as ended.
        QVERIFY(t->ended);
    }

    void hidingByAHandlerEndsTheProgramOnlyWhenNothingVisibleIsLeft() {
        t->forms().show<Alpha>();
        t->forms().show<Beta>();
        Alpha::onGo = [this](Alpha& self) { t->forms().hideForm(self); };
        user::click(t->get<Alpha>().Go);
        // Beta is still visible, so hiding Alpha ends nothing and Alpha stays loaded.
        QVERIFY(!t->ended);
        QVERIFY(t->isLoaded<Alpha>());
        t->forms().hide<Beta>();
        t->forms().show<Alpha>();
        // Hidden windows alone would leave the candidate a running program and no way back.
        Alpha::onGo = [this](Alpha& self) {
            t->forms().hideForm(self);
            t->forms().show<Beta>(); // inside the handler nothing ends
            t->forms().hide<Beta>();
            // The end check runs only after the handler returns: Beta's brief showing and hiding
            // inside it changes nothing.
            QVERIFY(!t->ended);
        };
        user::click(t->get<Alpha>().Go);
        // After the handler, Alpha is hidden and Beta hidden, so nothing is visible and the
        // program ends even though windows are still loaded.
        QVERIFY(t->ended);
    }

    void closeBoxUnloadsAndEndsOnlyWhenNothingVisibleIsLeft() {
        t->forms().show<Alpha>();
        t->forms().show<Beta>();
        user::closeBox(&t->get<Beta>());
        QVERIFY(!t->isLoaded<Beta>());
        QVERIFY(!t->ended);
        t->forms().hide<Alpha>();
        t->forms().show<Beta>();
        user::closeBox(&t->get<Beta>());
        // Beta is unloaded by its close box, and Alpha, though loaded, is hidden, so nothing
        // visible is left.
        QVERIFY(t->ended); // only a hidden window was left
    }

    void textBoxReadsBackExactlyWhatWasSet_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("displayedLines");
        // A trailing CR LF leaves an empty last block: two text lines become three blocks.
        QTest::newRow("CR LF") << u"第一行\r\n第二行\r\n"_s << 3;
        QTest::newRow("lone LF") << u"甲\n乙"_s << 2;
        QTest::newRow("lone CR") << u"甲\r乙"_s << 2;
        QTest::newRow("trailing blanks") << u"  表  \r\n    "_s << 2;
        QTest::newRow("symbols") << u"&与·\n“×”"_s << 2;
    }
    void textBoxReadsBackExactlyWhatWasSet() {
        QFETCH(QString, text);
        QFETCH(int, displayedLines);
        TextBox* box = t->get<Alpha>().Box;
        box->setText(text);
        QCOMPARE(box->text(), text);
        QCOMPARE(box->document()->blockCount(), displayedLines);
        // Setting a new font lays the document out again; the text must still read back byte for
        // byte, line ends included.
        box->setFont(fonts::make(fonts::Song, 14.25)); // laid out afresh, read back the same
        QCOMPARE(box->text(), text);
    }

    void typingIntoATextBoxGivesCrLfText() {
        t->forms().show<Alpha>();
        TextBox* box = t->get<Alpha>().Box;
        box->setText(QString());
        box->setFocus();
        QTest::keyClicks(box, u"ab"_s);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, u"c"_s);
        // Return in a text box is expected to store CR LF, not the lone LF of the underlying
        // document.
        QCOMPARE(box->text(), u"ab\r\nc"_s);
    }

    void labelsNeverReadCaptionsAsRichText() {
        Label* l = t->get<Alpha>().Caption;
        // The caption is shown as plain text, so "<b>粗体</b>" shows its tags instead of bold text.
        QCOMPARE(l->textFormat(), Qt::PlainText);
        QCOMPARE(l->caption(), u"<b>粗体</b>"_s);
    }

    void comboClickRunsOnlyOnAChoiceFromTheList() {
        t->forms().show<Alpha>();
        Alpha& a = t->get<Alpha>();
        a.List->setText(u"章"_s);
        for (const QString& s : {u"概述"_s, u"表的操作"_s})
            a.List->addItemKeepText(s);
        QCOMPARE(a.List->text(), u"章"_s); // adding entries keeps the text
        user::type(a.List, u"表的"_s);
        // Return and Tab after partial text neither complete it to "表的操作" nor run List_Click.
        QTest::keyClick(a.List->lineEdit(), Qt::Key_Return);
        QTest::keyClick(a.List->lineEdit(), Qt::Key_Tab);
        QCOMPARE(a.log, QStringList());
        QCOMPARE(a.List->text(), u"表的"_s); // not completed
        // Typing an entry's caption exactly and leaving the box is no choice either.
        user::type(a.List, u"概述"_s);
        QTest::keyClick(a.List->lineEdit(), Qt::Key_Return);
        a.Go->setFocus();
        // A focus-out is sent by hand to act as leaving the field by Tab.
        QApplication::sendEvent(a.List->lineEdit(), new QFocusEvent(QEvent::FocusOut, Qt::TabFocusReason));
        QCOMPARE(a.log, QStringList());
        QCOMPARE(a.List->text(), u"概述"_s);
        QCOMPARE(a.List->count(), 2);      // not added
        // Only a choice from the drop-down list runs List_Click, logged with the chosen text.
        user::choose(a.List, u"表的操作"_s);
        QCOMPARE(a.log, QStringList{u"List_Click 表的操作"_s});
    }

    void settingAnOptionInCodeRunsItsClickAtOnce() {
        t->forms().show<Alpha>();
        Alpha& a = t->get<Alpha>();
        QVERIFY(!a.Opt[0]->value() && !a.Opt[1]->value()); // none selected at design
        // Setting the value in code runs Opt_Click at once, before setValue returns.
        a.Opt[1]->setValue(true);
        QCOMPARE(a.log, QStringList{u"Opt_Click 1"_s});
        a.Opt[1]->setValue(true); // already selected: no Click
        QCOMPARE(a.log.size(), 1);
        a.Opt[0]->setValue(true);
        // Selecting Opt_0 clears Opt_1, as they share the Group frame, and logs only Opt_0's
        // click.
        QVERIFY(!a.Opt[1]->value());
        QCOMPARE(a.log.last(), u"Opt_Click 0"_s);
    }

    void rightButtonOpensTheNoticeMenuNotTheEditMenu() {
        t->forms().show<Alpha>();
        Alpha& a = t->get<Alpha>();
        a.Box->setText(u"正文"_s);
        // rightPress reports what the popped menu showed: its items, title, position and whether
        // the press handler was still running.
        const user::PoppedMenu menu = user::rightPress(a.Box);
        QVERIFY(menu.opened);
        QVERIFY2(menu.pressStillRunning, "the guard returns only when the menu has closed");
        QCOMPARE(menu.items, QStringList{u"内容不可改动"_s});
        QCOMPARE(menu.title, u"快捷菜单"_s);
        // The menu's top-left corner is expected at the pointer position.
        QCOMPARE(menu.topLeft, menu.pointer); // the menu's left edge at the pointer
        QVERIFY(!a.popmenu->isVisible());
        QVERIFY(a.Box->isEnabled());
        QCOMPARE(a.Box->text(), u"正文"_s);
        // Choosing the notice closes the menu and changes nothing.
        QVERIFY(user::rightPress(a.Box, user::MenuAnswer::ChooseFirstItem).opened);
        QVERIFY(!a.popmenu->isVisible());
        QCOMPARE(a.Box->text(), u"正文"_s);
        QVERIFY(a.log.isEmpty());
        // The left button is the box's own.
        QTest::mouseClick(a.Box->viewport(), Qt::LeftButton);
        QVERIFY(!a.popmenu->isVisible());
    }

    void geometryIsInTwipsAndColoursInBgr() {
        Alpha& a = t->get<Alpha>();
        QCOMPARE(a.size(), QSize(200, 100)); // the client area
        QCOMPARE(a.Go->geometry(), QRect(10, 10, 80, 30));
        QCOMPARE(a.Go->palette().color(QPalette::Button), QColor(255, 255, 128));
        // bgr reads the low byte as red: 0x000000FF is pure red, 0x00008000 is green 128.
        QCOMPARE(bgr(0x000000FF), rgb(255, 0, 0));
        QCOMPARE(bgr(0x00008000), rgb(0, 128, 0));
    }

    void twipsRoundToTheNearestPixelOnBothSidesOfZero_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        // At 15 twips a pixel, values round to the nearest pixel: 7 is 0.47 and gives 0, 8 is 0.53
        // and gives 1, 22 gives 1, 23 gives 2, 13215 gives 881.
        const std::pair<int, int> rows[] = {{0, 0}, {7, 0}, {8, 1}, {15, 1}, {22, 1}, {23, 2}, {240, 16}, {13215, 881}};
        for (const auto& [tw, px] : rows) {
            QTest::addRow("%d", tw) << tw << px;
            // Each nonzero row is added negated too, so -8 must give -1, rounding the same way on
            // both sides of zero.
            if (tw != 0)
                QTest::addRow("%d", -tw) << -tw << -px;
        }
    }
    void twipsRoundToTheNearestPixelOnBothSidesOfZero() {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(twips::px(twips), pixels);
        // twips::point converts both coordinates, so a mixed-sign point checks both directions at
        // once.
        QCOMPARE(twips::point(twips, -twips), QPoint(pixels, -pixels));
    }

    // The answer window's frame starts 240 twips above the client area, hiding its own caption line;
    // the text box inside it then starts 8 pixels into the window, as 120 and 360 twips place it.
    void aFrameAboveTheWindowEdgeLiesAsFarUpAsItsTwipsSay() {
        Form51& answers = t->get<Form51>();
        // -240 twips gives -16 pixels and 13215 twips gives 881, so the frame begins above the
        // window's top edge.
        QCOMPARE(answers.Frame1->geometry(), QRect(0, -16, 881, 321));
        // 120 twips across is 8 pixels; 360 twips down from the frame's top at -16 is also 8.
        QCOMPARE(answers.Text1->mapTo(&answers, QPoint(0, 0)), QPoint(8, 8));
    }

    void theMenuBarSitsAboveTheClientArea_data() {
        QTest::addColumn<bool>("sizable");
        QTest::newRow("sizable") << true;
        QTest::newRow("fixed") << false;
    }
    void theMenuBarSitsAboveTheClientArea() {
        QFETCH(bool, sizable);
        // The cast gives both branches one type, WithMenu&, so the test can use either window
        // through its base.
        WithMenu& w = sizable ? static_cast<WithMenu&>(t->get<Sizable>()) : t->get<Fixed>();
        t->forms().showForm(w);
        const int height = w.bar->height();
        QVERIFY(height > 0);
        // The bar is as tall as its size hint, and everything below moves down by that height.
        QCOMPARE(height, w.bar->sizeHint().height()); // as high as its menus' titles
        QCOMPARE(w.bar->geometry(), QRect(0, 0, 200, height));
        QVERIFY(w.bar->rect().contains(w.bar->actionGeometry(w.HELP->menuAction())));
        // The client area keeps its places below the bar, and the window grows by the bar's height.
        QCOMPARE(w.Go->geometry(), QRect(10, 10 + height, 80, 30));
        QCOMPARE(w.Line1->from(), QPoint(0, height));
        QCOMPARE(w.size(), QSize(200, 100 + height));
        // Only the fixed border fixes the size, so equal minimum and maximum sizes must match
        // !sizable.
        QCOMPARE(w.minimumSize() == w.maximumSize(), !sizable);
        int chosen = 0;
        // The connection is tied to w, so it ends when the window goes.
        connect(w.KSGY, &QAction::triggered, &w, [&] { ++chosen; });
        user::chooseFromMenuBar(w.bar, w.HELP, w.KSGY);
        QCOMPARE(chosen, 1);
    }

    void theMenuBarFollowsTheWindowsWidth() {
        Sizable& w = t->get<Sizable>();
        t->forms().showForm(w);
        const int height = w.bar->height();
        // Resizing the window to 320 pixels stretches the bar to the full 320.
        w.resize(320, 90);
        QCOMPARE(w.bar->geometry(), QRect(0, 0, 320, height));
        w.showMaximized();
        // Maximizing takes effect asynchronously, so the check is retried until the width has
        // grown.
        QTRY_VERIFY(w.width() > 320);
        QCOMPARE(w.bar->width(), w.width());
        QCOMPARE(w.Go->pos(), QPoint(10, 10 + height));
        w.showNormal();
    }

    // 宋体 gives an ASCII character one column and any other two, the symbols of GB2312 included; the
    // installed face draws some of them narrower or wider, and the box puts each in its columns: every
    // letter and Chinese character after them starts at its column.
    void textBoxesKeepEveryCharacterInItsColumns_data() {
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("text");
        const QString symbols = u"&与·|“引”|‘单’|3×4|30°|——|……|℃|αβ|±√→①|（）：|Ab"_s;
        for (double points : {9.0, 10.5, 12.0, 14.25})
            QTest::addRow("%g points", points) << points << symbols + u"\r\n  [·<字符型表达式>]  A"_s;
    }
    void textBoxesKeepEveryCharacterInItsColumns() {
        QFETCH(double, points);
        QFETCH(QString, text);
        Alpha& a = t->get<Alpha>();
        a.Box->resize(2000, 200); // no wrapping
        a.Box->setText(text);
        a.Box->setFont(fonts::make(fonts::Song, points)); // the text is laid out again in the new face
        QCOMPARE(a.Box->text(), text);
        const qreal column = QFontMetricsF(a.Box->font()).horizontalAdvance(u"0"_s);
        // One column is the advance of "0"; a Chinese character must be exactly two.
        QCOMPARE(column * 2, QFontMetricsF(a.Box->font()).horizontalAdvance(u"中"_s));
        auto checkColumns = [&] {
            for (QTextBlock b = a.Box->document()->begin(); b.isValid(); b = b.next()) {
                // Asking for the block's rect makes the document layout lay the block out, so its
                // QTextLine exists and has positions.
                a.Box->document()->documentLayout()->blockBoundingRect(b);
                const QTextLine line = b.layout()->lineAt(0);
                int columns = 0;
                // The loop runs one past the last character, and the end sentinel 0 counts as
                // ASCII, so the block's end is checked too.
                for (int i = 0; i <= b.text().size(); ++i) {
                    const ushort c = i < b.text().size() ? b.text()[i].unicode() : 0;
                    // Only ASCII letters, CJK ideographs and the end are checked. In "&与·|", &
                    // starts at column 0, 与 at 1, · at 3 is skipped, and | must start at column 5.
                    const bool letterOrEnd = c < 0x80 || (c >= 0x4E00 && c <= 0x9FFF);
                    if (letterOrEnd)
                        QVERIFY2(qAbs(line.cursorToX(i) - line.cursorToX(0) - columns * column) < 0.02,
                                 qPrintable(u"%1 of \"%2\" at x %3, not at column %4"_s.arg(i).arg(b.text())
                                                .arg(line.cursorToX(i) - line.cursorToX(0)).arg(columns)));
                    // ASCII takes one column and anything else two, whether or not it is checked.
                    columns += c < 0x80 ? 1 : 2;
                }
            }
        };
        checkColumns();
        // A QVERIFY2 failing inside the lambda returns only from the lambda, so the test stops
        // here to skip the checks that follow.
        if (QTest::currentTestFailed())
            return;
        // As in 宋体, an opening quote stands at the right of its columns, next to what it opens, and a
        // closing one at the left.
        const QTextBlock first = a.Box->document()->begin();
        const QTextLine line = first.layout()->lineAt(0);
        // In "“引”", the opening quote is at open, 引 at open + 1 and the closing quote at open + 2.
        const int open = int(first.text().indexOf(u"“引"_s)), close = open + 2;
        // The "|" before the opening quote is one column wide, so a start more than half a pixel
        // later puts the quote to the right of its two columns.
        QVERIFY(line.cursorToX(open) > line.cursorToX(open - 1) + column + 0.5);
        QCOMPARE(line.cursorToX(close), line.cursorToX(open + 1) + 2 * column);
        // The closing quote starts right after 引, two columns after it, and fills two columns,
        // four after 引 in all.
        QCOMPARE(line.cursorToX(close + 1), line.cursorToX(open + 1) + 4 * column);
        // What the candidate types gets its columns too.
        t->forms().showForm(a);
        a.Box->setFocus();
        a.Box->moveCursor(QTextCursor::End);
        // Symbols are sent as a committed input method string, not as key presses, and appended at
        // the end of the text.
        QInputMethodEvent typed; // symbols arrive through the input method
        typed.setCommitString(u"·×“x”"_s);
        QApplication::sendEvent(a.Box, &typed);
        QVERIFY(a.Box->text().endsWith(u"A·×“x”"_s));
        // The typed characters must land on the same columns as set text.
        checkColumns();
    }

    // 宋体 and 黑体 space the lines of a caption by their size; the labels keep that pitch.
    void labelsKeepTheOriginalLinePitch_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("lines");
        // At 18 points one em is 24 pixels, so two lines in 201 pixels give a height of 48.
        QTest::newRow("chapter caption") << fonts::Song << 18.0 << u"数据库的创建及相关操作"_s << 201 << 2;
        QTest::newRow("three lines") << fonts::Song << 12.0 << u"答题卡中题号底纹为白色的表示已做题其中题号字体为红色"_s
                                     << 160 << 3;
        QTest::newRow("CR LF") << fonts::Song << 9.0 << u"甲\r\n乙\r\n丙"_s << 100 << 3;
        QTest::newRow("黑体") << fonts::Hei << 14.25 << u"本次测验评析章节：第一章"_s << 120 << 2;
    }
    void labelsKeepTheOriginalLinePitch() {
        QFETCH(QString, face);
        QFETCH(double, points);
        QFETCH(QString, caption);
        QFETCH(int, width);
        QFETCH(int, lines);
        Label* l = t->get<Alpha>().Caption;
        l->setFont(fonts::make(face, points));
        l->setCaption(caption);
        // em is the point size in pixels at 96 dpi, rounded: 14.25 points gives 19, so lines are
        // spaced by the font's size, not its line spacing.
        const int em = qRound(points * 96 / 72);
        QCOMPARE(l->heightForWidth(width), lines * em);
        QCOMPARE(l->caption(), caption);
    }

    void songFacesAreFixedPitchWithChineseTwoColumnsWide() {
        for (const QString& face : {fonts::Song, fonts::NewSong}) {
            const QFontMetrics fm(fonts::make(face, 12));
            QCOMPARE(fm.horizontalAdvance(u"表"_s), 2 * fm.horizontalAdvance(u"a"_s));
            QCOMPARE(fm.horizontalAdvance(u"i"_s), fm.horizontalAdvance(u"W"_s));
            // The full-width colon must be two columns, like a Chinese character.
            QCOMPARE(fm.horizontalAdvance(u"："_s), 2 * fm.horizontalAdvance(u"-"_s));
        }
        const QFont hei = fonts::make(fonts::Hei, 18, true);
        // The Hei face is expected to resolve to an installed WenQuanYi family and to keep bold.
        QVERIFY(QFontInfo(hei).family().contains(u"WenQuanYi"_s));
        QVERIFY(QFontInfo(hei).bold());
        QVERIFY(!QFontInfo(fonts::make(fonts::Song, 9)).bold());
    }
};

PELLORIN_TEST_MAIN(Tst_runtime)
#include "tst_runtime.moc"
