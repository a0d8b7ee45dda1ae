#include "support/TestProgram.h"

#include "app/SharedWindows.h"
#include "runtime/Fonts.h"
#include "runtime/Form.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {
// Small windows that exercise the runtime the way the program's windows do.
class Alpha : public Form {
    Q_OBJECT
public:
    explicit Alpha(Program& p) : Form(p, "Alpha", FormSpec{.caption = u"Alpha", .width = 3000, .height = 1500}) {
        build(kRows);
        Go = ctl<CommandButton>("Go");
        Box = ctl<TextBox>("Box");
        List = ctl<ComboBox>("List");
        Opt = {ctl<OptionButton>("Opt_0"), ctl<OptionButton>("Opt_1")};
        Caption = ctl<Label>("Caption");
        onClick(Go, &Alpha::Go_Click);
        onClick(List, &Alpha::List_Click);
        for (int i = 0; i < 2; ++i)
            onClick(Opt[i], i, &Alpha::Opt_Click);
        onMouseDown(Box, &Alpha::Box_MouseDown);
        addNoticeMenu(u"内容不可改动"_s);
    }
    void Form_Load() override { ++loads; }

    static inline int loads = 0;
    static inline std::function<void(Alpha&)> onGo;
    CommandButton* Go;
    TextBox* Box;
    ComboBox* List;
    std::array<OptionButton*, 2> Opt;
    Label* Caption;
    QStringList log;

    void Go_Click() {
        if (onGo)
            onGo(*this);
    }
    void List_Click() { log << u"List_Click "_s + List->text(); }
    void Opt_Click(int i) { log << u"Opt_Click %1"_s.arg(i); }
    void Box_MouseDown(Qt::MouseButton b) { guardTextBox(Box, b); }

private:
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
        Alpha::loads = 0;
        Alpha::onGo = nullptr;
    }
    void cleanup() {
        t.reset();
        QCOMPARE(visibleWindows(), QStringList());
    }

    void aWindowLoadsOnFirstTouchAndOnlyOnce() {
        QVERIFY(!t->isLoaded<Alpha>());
        Alpha& a = t->get<Alpha>(); // touching a control's window loads it, hidden
        QCOMPARE(Alpha::loads, 1);
        QVERIFY(!a.isVisible());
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
        t->forms().unload<Alpha>();
        QVERIFY(!t->isLoaded<Alpha>());
        QCOMPARE(t->get<Alpha>().Box->text(), QString());
        QCOMPARE(Alpha::loads, 2);
    }

    void aHandlerMayUnloadItsOwnWindowAndShowAnother() {
        t->forms().show<Alpha>();
        Alpha::onGo = [this](Alpha& self) {
            t->forms().unload(&self);
            self.Box->setText(u"still here"_s); // the object lives until the handler is done
            t->forms().show<Beta>();
        };
        user::click(t->get<Alpha>().Go);
        QVERIFY(!t->ended);
        settle();
        QCOMPARE(visibleWindows(), QStringList{u"Beta"_s});
    }

    void theProgramEndsWhenAHandlerLeavesNoWindowLoaded() {
        t->forms().show<Alpha>();
        Alpha::onGo = [this](Alpha& self) { t->forms().unload(&self); };
        user::click(t->get<Alpha>().Go);
        QVERIFY(t->ended);
    }

    void hidingByAHandlerEndsTheProgramOnlyWhenNothingVisibleIsLeft() {
        t->forms().show<Alpha>();
        t->forms().show<Beta>();
        Alpha::onGo = [this](Alpha& self) { t->forms().hideForm(self); };
        user::click(t->get<Alpha>().Go);
        QVERIFY(!t->ended);
        QVERIFY(t->isLoaded<Alpha>());
        t->forms().hide<Beta>();
        t->forms().show<Alpha>();
        // Hidden windows alone would leave the candidate a running program and no way back.
        Alpha::onGo = [this](Alpha& self) {
            t->forms().hideForm(self);
            t->forms().show<Beta>(); // inside the handler nothing ends
            t->forms().hide<Beta>();
            QVERIFY(!t->ended);
        };
        user::click(t->get<Alpha>().Go);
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
        QVERIFY(t->ended); // only a hidden window was left
    }

    void textBoxReadsBackExactlyWhatWasSet_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("displayedLines");
        QTest::newRow("CR LF") << u"第一行\r\n第二行\r\n"_s << 3;
        QTest::newRow("lone LF") << u"甲\n乙"_s << 2;
        QTest::newRow("lone CR") << u"甲\r乙"_s << 2;
        QTest::newRow("trailing blanks") << u"  表  \r\n    "_s << 2;
    }
    void textBoxReadsBackExactlyWhatWasSet() {
        QFETCH(QString, text);
        QFETCH(int, displayedLines);
        TextBox* box = t->get<Alpha>().Box;
        box->setText(text);
        QCOMPARE(box->text(), text);
        QCOMPARE(box->document()->blockCount(), displayedLines);
    }

    void typingIntoATextBoxGivesCrLfText() {
        t->forms().show<Alpha>();
        TextBox* box = t->get<Alpha>().Box;
        box->setText(QString());
        box->setFocus();
        QTest::keyClicks(box, u"ab"_s);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, u"c"_s);
        QCOMPARE(box->text(), u"ab\r\nc"_s);
    }

    void labelsNeverReadCaptionsAsRichText() {
        Label* l = t->get<Alpha>().Caption;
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
        QTest::keyClick(a.List->lineEdit(), Qt::Key_Return);
        QTest::keyClick(a.List->lineEdit(), Qt::Key_Tab);
        QCOMPARE(a.log, QStringList());
        QCOMPARE(a.List->text(), u"表的"_s); // not completed
        // Typing an entry's caption exactly and leaving the box is no choice either.
        user::type(a.List, u"概述"_s);
        QTest::keyClick(a.List->lineEdit(), Qt::Key_Return);
        a.Go->setFocus();
        QApplication::sendEvent(a.List->lineEdit(), new QFocusEvent(QEvent::FocusOut, Qt::TabFocusReason));
        QCOMPARE(a.log, QStringList());
        QCOMPARE(a.List->text(), u"概述"_s);
        QCOMPARE(a.List->count(), 2);      // not added
        user::choose(a.List, u"表的操作"_s);
        QCOMPARE(a.log, QStringList{u"List_Click 表的操作"_s});
    }

    void settingAnOptionInCodeRunsItsClickAtOnce() {
        t->forms().show<Alpha>();
        Alpha& a = t->get<Alpha>();
        QVERIFY(!a.Opt[0]->value() && !a.Opt[1]->value()); // none selected at design
        a.Opt[1]->setValue(true);
        QCOMPARE(a.log, QStringList{u"Opt_Click 1"_s});
        a.Opt[1]->setValue(true); // already selected: no Click
        QCOMPARE(a.log.size(), 1);
        a.Opt[0]->setValue(true);
        QVERIFY(!a.Opt[1]->value());
        QCOMPARE(a.log.last(), u"Opt_Click 0"_s);
    }

    void rightButtonOpensTheNoticeMenuNotTheEditMenu() {
        t->forms().show<Alpha>();
        Alpha& a = t->get<Alpha>();
        a.Box->setText(u"正文"_s);
        const user::PoppedMenu menu = user::rightPress(a.Box);
        QVERIFY(menu.opened);
        QVERIFY2(menu.pressStillRunning, "the guard returns only when the menu has closed");
        QCOMPARE(menu.items, QStringList{u"内容不可改动"_s});
        QCOMPARE(menu.title, u"快捷菜单"_s);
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
        QCOMPARE(bgr(0x000000FF), rgb(255, 0, 0));
        QCOMPARE(bgr(0x00008000), rgb(0, 128, 0));
    }

    void twipsRoundToTheNearestPixelOnBothSidesOfZero_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        const std::pair<int, int> rows[] = {{0, 0}, {7, 0}, {8, 1}, {15, 1}, {22, 1}, {23, 2}, {240, 16}, {13215, 881}};
        for (const auto& [tw, px] : rows) {
            QTest::addRow("%d", tw) << tw << px;
            if (tw != 0)
                QTest::addRow("%d", -tw) << -tw << -px;
        }
    }
    void twipsRoundToTheNearestPixelOnBothSidesOfZero() {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(twips::px(twips), pixels);
        QCOMPARE(twips::point(twips, -twips), QPoint(pixels, -pixels));
    }

    // The answer window's frame starts 240 twips above the client area, hiding its own caption line;
    // the text box inside it then starts 8 pixels into the window, as 120 and 360 twips place it.
    void aFrameAboveTheWindowEdgeLiesAsFarUpAsItsTwipsSay() {
        Form51& answers = t->get<Form51>();
        QCOMPARE(answers.Frame1->geometry(), QRect(0, -16, 881, 321));
        QCOMPARE(answers.Text1->mapTo(&answers, QPoint(0, 0)), QPoint(8, 8));
    }

    void songFacesAreFixedPitchWithChineseTwoColumnsWide() {
        for (const QString& face : {fonts::Song, fonts::NewSong}) {
            const QFontMetrics fm(fonts::make(face, 12));
            QCOMPARE(fm.horizontalAdvance(u"表"_s), 2 * fm.horizontalAdvance(u"a"_s));
            QCOMPARE(fm.horizontalAdvance(u"i"_s), fm.horizontalAdvance(u"W"_s));
            QCOMPARE(fm.horizontalAdvance(u"："_s), 2 * fm.horizontalAdvance(u"-"_s));
        }
        const QFont hei = fonts::make(fonts::Hei, 18, true);
        QVERIFY(QFontInfo(hei).family().contains(u"WenQuanYi"_s));
        QVERIFY(QFontInfo(hei).bold());
        QVERIFY(!QFontInfo(fonts::make(fonts::Song, 9)).bold());
    }
};

PELLORIN_TEST_MAIN(Tst_runtime)
#include "tst_runtime.moc"
