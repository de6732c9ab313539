// The control classes' rule: a user's change by any means (pointer, keys,
// an assistive tool's action or value) runs the control's handler once;
// a change from code runs none, except where the program relies on it.
// And how a caption is fitted to a button too small for it.
#include "platform/controls/CaptionFit.h"
#include "platform/controls/CommandButton3D.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/OptionButton3D.h"
#include "platform/controls/Slider.h"
#include "platform/controls/ToggleButton.h"
#include "platform/ScreenUnits.h"
#include "TextRecorder.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QtMath>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

namespace {

// One of each control in a shown window; each handler records the state it
// saw when it ran.
struct Controls {
    // Owns the controls: adding them to the layout makes them its children, so the raw pointers
    // below last as long as this struct and need no delete.
    QWidget window;
    ToggleButton *toggle = new ToggleButton(QStringLiteral("OFF"));
    OptionButton3D *option1 = new OptionButton3D(QStringLiteral("1"));
    OptionButton3D *option2 = new OptionButton3D(QStringLiteral("2"));
    ListBox *list = new ListBox;
    Slider *slider = new Slider;
    CommandButton3D *button = new CommandButton3D(QStringLiteral("Read All"));
    // One entry for each handler run, oldest first, in the form a Case expects, such as "slider
    // 42". Steps leave it empty when no handler ran.
    QStringList runs;

    // The state is an int so that one format serves all the controls: a button's bool turns into 0
    // or 1, a list gives its index and a slider its value.
    void record(const char *control, int state)
    {
        runs << QStringLiteral("%1 %2").arg(QLatin1String(control)).arg(state);
    }

    // Brings the controls to their starting state first and attaches the handlers afterwards, so
    // that setting up leaves no entry in runs. The cases count from this state: toggle off, option
    // 1 selected, list at index 0, slider at 10.
    Controls()
    {
        auto *column = new QVBoxLayout(&window);
        for (QWidget *w : std::initializer_list<QWidget *>{toggle, option1, option2, list, slider,
                                                          button})
            column->addWidget(w);
        for (const char *item : {"1.00V", "1.10V", "1.20V", "1.30V"})
            list->AddItem(QString::fromLatin1(item));
        slider->setRange(0, 127);
        // The slider cases start from 10: the right key must give 11, and a tool setting 10 again
        // must run nothing.
        slider->setValueFromCode(10);
        // Must stay ahead of the handlers: selecting an option button from code does run its
        // handler, and "option1 1" would then open the runs of every case.
        option1->setValue(true);
        toggle->setClickHandler([this] { record("toggle", toggle->value()); });
        option1->setClickHandler([this] { record("option1", option1->value()); });
        option2->setClickHandler([this] { record("option2", option2->value()); });
        list->setClickHandler([this] { record("list", list->ListIndex()); });
        // Recorded apart from the handler, to tell a user's choice from an index set in code: both
        // end in "list n", but only the user's has this entry, and it comes first.
        QObject::connect(list, &ListBox::chosenByUser, &window,
                         [this] { runs << QStringLiteral("list chosen by the user"); });
        slider->setScrollHandler([this] { record("slider", slider->value()); });
        button->setClickHandler([this] { runs << QStringLiteral("button"); });
        window.show();
        // The keys go to the focused control of the active window.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
};

// Qt keeps the returned interface and drops it with the widget, so callers must not delete it.
QAccessibleInterface *accessible(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w);
}

// An action the control offers, taken as an assistive tool takes it.
void toolAction(QWidget *w, const QString &action)
{
    QAccessibleActionInterface *actions = accessible(w)->actionInterface();
    QVERIFY(actions);
    // Checked before acting, because taking an action the control does not offer could pass
    // without any effect, and a case that expects no runs would then succeed for the wrong reason.
    QVERIFY2(actions->actionNames().contains(action), qPrintable(action));
    actions->doAction(action);
}

using Step = std::function<void(Controls &)>;
// One row of the table. The step acts on newly built Controls; an empty runs is an expectation
// too, namely that no handler runs at all.
struct Case {
    const char *name;
    Step step;
    QStringList runs; // the handler runs, in order, with the state each saw
};

// The press action, which Qt carries out on every button, offered or not
// (it offers a toggle to two-state buttons). Qt's press clicks after a short
// delay; a second, late click would show up within the wait.
void toolPresses(Controls &c, QWidget *w)
{
    accessible(w)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!c.runs.isEmpty());
    QTest::qWait(150);
}

// The pointer on an option button's caption, where it takes clicks.
void pointAndClick(OptionButton3D *option)
{
    // The height serves for both coordinates, which keeps the point near the left end: a button 20
    // high is clicked at (10, 10). The layout may stretch the button well past its caption, so the
    // widget's centre could miss it.
    const int middle = option->height() / 2;
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(middle, middle));
}

// An assistive tool picks an item: it opens the list and takes the item's
// own action.
void toolPicksItem(ListBox *list, int row)
{
    toolAction(list, QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(list->view()->isVisible());
    // The first child of the list's interface stands for its items; the count and name checks
    // below confirm that a child's number is the item's row before anything is picked.
    QAccessibleInterface *items = accessible(list)->child(0);
    QVERIFY(items);
    QCOMPARE(items->childCount(), list->count());
    QAccessibleInterface *item = items->child(row);
    QCOMPARE(item->text(QAccessible::Name), list->List(row));
    item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

const QString kToggle = QAccessibleActionInterface::toggleAction();

// Built on the first call and kept, so an index handed out by the data function names the same
// case when the test looks it up.
const std::vector<Case> &cases()
{
    static const std::vector<Case> all = {
        // Toggle button.
        {"toggle: pointer", [](Controls &c) { QTest::mouseClick(c.toggle, Qt::LeftButton); },
         {"toggle 1"}},
        {"toggle: space key",
         [](Controls &c) {
             c.toggle->setFocus();
             QTest::keyClick(c.toggle, Qt::Key_Space);
         },
         {"toggle 1"}},
        {"toggle: tool's toggle", [](Controls &c) { toolAction(c.toggle, kToggle); }, {"toggle 1"}},
        {"toggle: tool's toggle twice",
         [](Controls &c) {
             toolAction(c.toggle, kToggle);
             // The second action turns the button off again, 0 to 1 to 0, and must bring an entry
             // of its own: clearing a toggle is as much a change as setting it.
             toolAction(c.toggle, kToggle);
         },
         {"toggle 1", "toggle 0"}},
        {"toggle: tool's press", [](Controls &c) { toolPresses(c, c.toggle); }, {"toggle 1"}},
        {"toggle: setValue from code", [](Controls &c) { c.toggle->setValue(true); }, {}},
        {"toggle: changeValue from code", [](Controls &c) { c.toggle->changeValue(true); },
         {"toggle 1"}},

        // Option buttons; button 1 is selected.
        {"option: pointer on the other", [](Controls &c) { pointAndClick(c.option2); },
         {"option2 1"}},
        {"option: pointer on the selected", [](Controls &c) { pointAndClick(c.option1); },
         {"option1 1"}},
        {"option: tool's press on the selected",
         [](Controls &c) { toolPresses(c, c.option1); }, {"option1 1"}},
        {"option: space key on the selected",
         [](Controls &c) {
             // The state stays as it is here, yet the handler must run: a user's click counts even
             // on the option already selected, whereas selecting it again from code does not.
             c.option1->setFocus();
             QTest::keyClick(c.option1, Qt::Key_Space);
         },
         {"option1 1"}},
        {"option: arrow key to the other",
         [](Controls &c) {
             c.option1->setFocus();
             // The key moves the selection from option 1 to option 2. Option 1 is cleared on the
             // way, and that must add no entry.
             QTest::keyClick(c.option1, Qt::Key_Down);
         },
         {"option2 1"}},
        {"option: tool's toggle on the other",
         [](Controls &c) { toolAction(c.option2, kToggle); }, {"option2 1"}},
        {"option: tool's toggle on the selected",
         [](Controls &c) { toolAction(c.option1, kToggle); }, {"option1 1"}},
        {"option: selected from code", [](Controls &c) { c.option2->setValue(true); },
         {"option2 1"}},
        {"option: selected button selected from code",
         [](Controls &c) { c.option1->setValue(true); }, {}},
        {"option: cleared from code", [](Controls &c) { c.option1->setValue(false); }, {}},

        // List.
        {"list: tool picks an item", [](Controls &c) { toolPicksItem(c.list, 2); },
         {"list chosen by the user", "list 2"}},
        {"list: tool opens and closes it",
         [](Controls &c) {
             toolAction(c.list, QAccessibleActionInterface::showMenuAction());
             QTRY_VERIFY(c.list->view()->isVisible());
             // The same action closes a list that is open. Nothing was picked in between, so
             // neither the signal nor the handler may show up.
             toolAction(c.list, QAccessibleActionInterface::showMenuAction());
             QTRY_VERIFY(!c.list->view()->isVisible());
         },
         {}},
        {"list: down key",
         [](Controls &c) {
             c.list->setFocus();
             // In a closed list the key selects at once, index 0 to 1, and counts as the user's
             // choice.
             QTest::keyClick(c.list, Qt::Key_Down);
         },
         {"list chosen by the user", "list 1"}},
        {"list: keys in the open list",
         [](Controls &c) {
             c.list->setFocus();
             c.list->showPopup();
             QTRY_VERIFY(c.list->view()->isVisible());
             // The two Down keys only move the highlight, from row 0 to row 2; Return makes the
             // choice. An entry for row 1 would mean that passing over an item already ran the
             // handler.
             QTest::keyClick(c.list->view(), Qt::Key_Down);
             QTest::keyClick(c.list->view(), Qt::Key_Down);
             QTest::keyClick(c.list->view(), Qt::Key_Return);
         },
         {"list chosen by the user", "list 2"}},
        {"list: index set from code", [](Controls &c) { c.list->setListIndex(3); }, {"list 3"}},
        {"list: index already selected set from code", [](Controls &c) { c.list->setListIndex(0); },
         {"list 0"}},

        // Slider.
        {"slider: tool sets its value",
         [](Controls &c) { accessible(c.slider)->valueInterface()->setCurrentValue(42); },
         {"slider 42"}},
        {"slider: tool sets the value it has",
         [](Controls &c) { accessible(c.slider)->valueInterface()->setCurrentValue(10); }, {}},
        {"slider: right key",
         [](Controls &c) {
             c.slider->setFocus();
             QTest::keyClick(c.slider, Qt::Key_Right);
         },
         {"slider 11"}},
        {"slider: value set from code", [](Controls &c) { c.slider->setValueFromCode(99); }, {}},

        // A disabled control answers a tool as it answers the pointer: not at all.
        {"disabled toggle: tool's toggle",
         [](Controls &c) {
             c.toggle->setEnabled(false);
             // Calls doAction directly, since toolAction insists that the action is offered, and
             // the question here is what happens when it is taken regardless.
             accessible(c.toggle)->actionInterface()->doAction(kToggle);
             // An empty runs would not reveal a state that changed without its handler, so the
             // state is checked as well.
             QVERIFY(!c.toggle->value());
         },
         {}},
        {"disabled option: tool's toggle",
         [](Controls &c) {
             c.option2->setEnabled(false);
             accessible(c.option2)->actionInterface()->doAction(kToggle);
             QVERIFY(!c.option2->value());
         },
         {}},
        {"disabled list: tool opens it",
         [](Controls &c) {
             c.list->setEnabled(false);
             accessible(c.list)->actionInterface()->doAction(
                 QAccessibleActionInterface::showMenuAction());
             // Gives the event loop time to run, so that a list opening with a delay would still
             // be noticed.
             QTest::qWait(20);
             QVERIFY(!c.list->view()->isVisible());
         },
         {}},
        {"disabled slider: tool sets its value",
         [](Controls &c) {
             c.slider->setEnabled(false);
             accessible(c.slider)->valueInterface()->setCurrentValue(42);
             // Still the starting value, so the tool's 42 was refused and not merely kept from the
             // handler.
             QCOMPARE(c.slider->value(), 10);
         },
         {}},

        // Three-D command button.
        {"button: pointer", [](Controls &c) { QTest::mouseClick(c.button, Qt::LeftButton); },
         {"button"}},
        {"button: tool's press", [](Controls &c) { toolPresses(c, c.button); }, {"button"}},
        {"button: pressed from code", [](Controls &c) { c.button->press(); }, {"button"}},
    };
    return all;
}

} // namespace

// Qt Test runs a slot that has a _data partner once for each row added there. The slots share no
// widgets: each builds its own, so their order does not matter.
class TestControls : public QObject {
    Q_OBJECT
private slots:
    void handlerRunsOncePerUserChange_data();
    void handlerRunsOncePerUserChange();
    void toolSeesOptionButtonState();
    void toolSeesSliderState();
    void captionFitsItsRoom_data();
    void captionFitsItsRoom();
    void disabledCaptionLooksDisabled_data();
    void disabledCaptionLooksDisabled();
};

void TestControls::handlerRunsOncePerUserChange_data()
{
    // The row carries only a number; the step, a std::function, stays in the table and is looked
    // up by the test.
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < cases().size(); ++i)
        QTest::newRow(cases()[i].name) << int(i);
}

void TestControls::handlerRunsOncePerUserChange()
{
    QFETCH(int, index);
    const Case &c = cases()[size_t(index)];
    // New for each row, so no case sees the state another one left behind.
    Controls controls;

    c.step(controls);

    // Compares the whole list: a handler that ran twice, in the wrong order or before the new
    // state was in place fails here.
    QCOMPARE(controls.runs, c.runs);
}

// The option buttons' own accessible face: what a tool reads before it acts.
void TestControls::toolSeesOptionButtonState()
{
    Controls c;
    QAccessibleInterface *selected = accessible(c.option1);
    QAccessibleInterface *other = accessible(c.option2);
    QCOMPARE(selected->role(), QAccessible::RadioButton);
    QCOMPARE(selected->text(QAccessible::Name), QStringLiteral("1"));
    QVERIFY(selected->state().checkable);
    QVERIFY(selected->state().checked);
    QVERIFY(!other->state().checked);
    QVERIFY(other->actionInterface()->actionNames().contains(kToggle));
    c.option2->setEnabled(false);
    // The interface reads the widget as it is now, so the one fetched before disabling can be
    // asked again.
    QVERIFY(!other->actionInterface()->actionNames().contains(kToggle));
}

// Checks what a tool learns before it sets a value: the current one, the limits and the step, all
// as Controls set them up or as the slider has them by default.
void TestControls::toolSeesSliderState()
{
    Controls c;
    QAccessibleInterface *slider = accessible(c.slider);
    QCOMPARE(slider->role(), QAccessible::Slider);
    QCOMPARE(slider->text(QAccessible::Value), QStringLiteral("10"));
    QAccessibleValueInterface *value = slider->valueInterface();
    QCOMPARE(value->currentValue().toInt(), 10);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 127);
    QCOMPARE(value->minimumStepSize().toInt(), 1);
}

void TestControls::captionFitsItsRoom_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("widthShare"); // of the caption's width on one line
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("smallerFont");
    // At the full width the caption must stay on one line in its own font.
    QTest::newRow("room enough") << "CORE ADJ ALLOWED" << 1.0 << QStringList{"CORE ADJ ALLOWED"}
                                 << false;
    // The caption has 16 characters with blanks after the 4th and the 8th; the second is nearer
    // the middle, so the lines are "CORE ADJ" and "ALLOWED", without the blank.
    QTest::newRow("at the blank nearer the middle")
        << "CORE ADJ ALLOWED" << 0.9 << QStringList{"CORE ADJ", "ALLOWED"} << false;
    // Unlike a blank, the hyphen is kept, at the end of the first line.
    QTest::newRow("after the hyphen") << "DCDC1-DISCHG" << 0.9 << QStringList{"DCDC1-", "DISCHG"}
                                      << false;
    // An underscore is no place to break, so only the font can give way: at 0.8 of the width, 9
    // points must shrink to roughly 7.
    QTest::newRow("no break: a smaller font") << "MASK_LOBAT" << 0.8 << QStringList{"MASK_LOBAT"}
                                              << true;
    // Each half takes about 0.5 of the full width, so with 0.4 the break alone is not enough and
    // the font must shrink as well.
    QTest::newRow("two lines in a smaller font")
        << "DCDC1-DISCHG" << 0.4 << QStringList{"DCDC1-", "DISCHG"} << true;
}

void TestControls::captionFitsItsRoom()
{
    QFETCH(QString, caption);
    QFETCH(double, widthShare);
    QFETCH(QStringList, lines);
    QFETCH(bool, smallerFont);
    QFont font;
    font.setPointSizeF(9.0);
    const QFontMetricsF fm(font);
    // Rounded up, so that a share of 1.0 is never a fraction of a pixel too narrow for the
    // caption.
    const int width = qCeil(fm.horizontalAdvance(caption) * widthShare);
    // Three lines high, which leaves room for two: in these rows the width alone forces a break or
    // a smaller font.
    const QSize room(width, qCeil(fm.lineSpacing() * 3));

    const CaptionLayout fitted = fitCaption(caption, font, room, 5.0);

    QCOMPARE(fitted.lines, lines);
    QCOMPARE(fitted.font.pointSizeF() < 9.0, smallerFont);
    // The lines are measured in the font that was chosen; the metrics of the 9 point font would
    // reject rows that shrink.
    const QFontMetricsF fittedMetrics(fitted.font);
    QVERIFY(fitted.lines.size() * fittedMetrics.lineSpacing() <= room.height());
    for (const QString &line : fitted.lines)
        QVERIFY(fittedMetrics.horizontalAdvance(line) <= room.width());
}

void TestControls::disabledCaptionLooksDisabled_data()
{
    QTest::addColumn<QString>("control");
    // Disabling the panel reaches the control through its parent, without a setEnabled call on the
    // control itself.
    QTest::addColumn<bool>("byPanel");      // else the control itself is disabled
    QTest::addColumn<bool>("colorFirst");   // the colour is given before it is disabled
    QTest::newRow("command button") << "command" << false << true;
    // As the register window's rows 08h-0Ch get their Write colour.
    QTest::newRow("command button, colour given while disabled") << "command" << false << false;
    QTest::newRow("command button in a disabled panel") << "command" << true << false;
    QTest::newRow("bit button on its back colour") << "bit" << false << true;
    QTest::newRow("command button with a fitted caption") << "fitted" << false << true;
    QTest::newRow("option button") << "option" << false << true;
    QTest::newRow("option button, colour given while disabled") << "option" << false << false;
    QTest::newRow("option button in a disabled panel") << "option" << true << true;
}

// A disabled control's caption is drawn in the palette's disabled colour,
// whatever colour the program gave it; enabled again, it has that colour.
void TestControls::disabledCaptionLooksDisabled()
{
    QFETCH(QString, control);
    QFETCH(bool, byPanel);
    QFETCH(bool, colorFirst);
    QWidget window;
    auto *panel = new QWidget(&window);
    auto *column = new QVBoxLayout(panel);
    const bool option = control == QLatin1String("option");
    QWidget *widget = nullptr;
    // Holds the colouring back as a call, so that the same code can run before or after the
    // disabling, as the row asks.
    std::function<void()> giveColor;
    int color = Colors::Red;
    if (option) {
        auto *button = new OptionButton3D(QStringLiteral("Read Out in Hex"));
        giveColor = [button, color] { button->setForeColor(color); };
        widget = button;
    } else {
        auto *button = new CommandButton3D(QStringLiteral("CORE ADJ ALLOWED"));
        button->setCaptionFits(control == QLatin1String("fitted"));
        // Must come before giveColor is built, because the lambda copies the colour at that
        // moment.
        if (control == QLatin1String("bit")) // a 0 bit: white on red
            color = Colors::White;
        giveColor = [button, color, control] {
            button->setForeColor(color);
            if (control == QLatin1String("bit"))
                button->setBackColor(Colors::Red);
        };
        widget = button;
    }
    // Makes the panel the control's parent, which the rows that disable the panel depend on.
    column->addWidget(widget);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QColor programColor = colorFromValue(color);
    // The two kinds of button draw their captions in different palette roles, so the expected
    // disabled colour has to be looked up by kind.
    const QPalette::ColorRole role = option ? QPalette::WindowText : QPalette::ButtonText;
    // The application's palette: a colour the program gives must not reach it.
    const QColor disabledColor = QApplication::palette(widget).color(QPalette::Disabled, role);
    // If the two colours were equal, the comparisons below could not tell which one was drawn.
    QVERIFY(disabledColor != programColor);
    QWidget *disabled = byPanel ? panel : widget;

    if (colorFirst)
        giveColor();
    disabled->setEnabled(false);
    if (!colorFirst)
        giveColor();

    QVERIFY(!widget->isEnabled());
    const QList<QColor> whileDisabled = paintedTextColors(widget);
    // Needed ahead of the comparison: with nothing recorded, the expected list would have size 0
    // too and the two would match.
    QVERIFY(!whileDisabled.isEmpty());
    // The expected list repeats one colour to the recorded length, so a caption drawn in several
    // pieces must have all of them in the disabled colour.
    QCOMPARE(whileDisabled, QList<QColor>(whileDisabled.size(), disabledColor));

    disabled->setEnabled(true);
    // Where the colour was given while disabled, this shows that it was kept and not lost.
    const QList<QColor> enabled = paintedTextColors(widget);
    QVERIFY(!enabled.isEmpty());
    QCOMPARE(enabled, QList<QColor>(enabled.size(), programColor));
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
