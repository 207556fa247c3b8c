// The lesson on the null port: what a learner does (the range bars, the cell
// buttons, the fill and reverse buttons, the timers) and what the window then
// holds, with no toolkit and no display. The expected listings and cells come
// from the patterns and a model of the array written out here, apart from
// the program's own listing and model code.
#include "app/unit1.h"
#include "platform/application.h"
#include "platform/null/null.h"
#include "platform/random.h"
#include "support/doctest_text.h"

#include <doctest/doctest.h>

#include <array>
#include <unistd.h>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using plat::String;
using plat::StringList;
using Cells = std::array<long long, 11>;

String num(long long n)
{
    return plat::fromUtf8(std::to_string(n));
}

// The fragments the memo must show, spelled out from their patterns.
enum class Fragment { Declaration, Write, Read, ZeroFill, RandomFill, Reverse };

// Gives the exact memo lines for bounds L..U, both included. The two declaration lines come first
// for every fragment. k is used by Write and Read alone, so other callers leave it at 0. For
// example, Write with 3, 5 and k = 4 yields the bounds 3..5, then Button5Click and Pole[4].
StringList listing(Fragment fragment, int L, int U, int k = 0)
{
    const String l = num(L);
    const String u = num(U);
    StringList lines{u"var", u"  Pole:array[" + l + u".." + u + u"] of integer;"};
    const auto add = [&lines](std::initializer_list<String> more) {
        lines.insert(lines.end(), more.begin(), more.end());
    };
    switch (fragment) {
    case Fragment::Declaration:
        break;
    case Fragment::Write:
        // Write buttons are numbered from 1, so cell 0 belongs to Button1 and cell 10 to Button11.
        add({u" ", u"Procedure TForm1.Button" + num(k + 1) + u"Click(Sender: TObject);", u"begin",
             u"  Pole[" + num(k) + u"] := StrToInt(Form1.Edit1.Text);", u"end;"});
        break;
    case Fragment::Read:
        // Read buttons follow the eleven write buttons, so cell 0 belongs to Button12 and cell 10
        // to Button22.
        add({u" ", u"Procedure TForm1.Button" + num(k + 12) + u"Click(Sender: TObject);", u"begin",
             u"  Form1.Edit2.Text := IntToStr(Pole[" + num(k) + u"]);", u"end;"});
        break;
    case Fragment::ZeroFill:
    case Fragment::RandomFill:
        // The memo is compared line by line and exactly, so the blank after "integer;" and the
        // line holding a single blank are part of the expected text.
        add({u"  i:integer; ", u" ", u"Procedure TForm1.Button24Click(Sender: TObject);", u"begin",
             u"  for i := " + l + u" to " + u + u" do",
             fragment == Fragment::ZeroFill ? String(u"    Pole[i] := 0;")
                                            : String(u"    Pole[i] := Random(100);"),
             u"end;"});
        break;
    case Fragment::Reverse:
        // The bounds are put in as numbers but the arithmetic stays unevaluated in the text. For
        // 3..7 the loop line reads "for i := 3 to (7-3) div 2 + 3 do", which ends at 5. There i =
        // 3 swaps with cell 7, i = 4 with cell 6, and the middle cell 5 with itself.
        add({u"  i,pomocna:integer; ", u" ", u"Procedure TForm1.Button24Click(Sender: TObject);",
             u"begin", u"  for i := " + l + u" to (" + u + u"-" + l + u") div 2 + " + l + u" do",
             u"    pomocna := Pole[" + u + u"-i+" + l + u"];",
             u"    Pole[" + u + u"-i+" + l + u"] := Pole[i];", u"    Pole[i] := pomocna;",
             u"end;"});
        break;
    }
    return lines;
}

// The program's application object, as every program of the project makes
// one first.
plat::Application &application()
{
    // Function-local statics are built on the first call and reused by every later Lesson. The
    // argument count and array are static too, so they stay valid for as long as the application
    // object might refer to them.
    static int argc = 1;
    static char name[] = "tst_lesson_null";
    static char *argv[] = {name, nullptr};
    static plat::Application app(argc, argv);
    return app;
}

struct Report {
    String title;
    String message;
};

// A fresh window in a working folder of its own holding the data files, the
// generator seeded, failures collected instead of shown.
class Lesson {
public:
    // The order matters. The data files are copied before the working folder changes, so a
    // relative source path would still resolve. The reporter is set and the generator seeded
    // before the form is built, because construction can already report a failure and puts a
    // random number in Edit14.
    explicit Lesson(unsigned seed = 12345)
    {
        application();
        // The process id keeps test programs running at the same time apart. Within one process
        // every Lesson uses the same path, so one must be destroyed before the next is made.
        dir_ = fs::temp_directory_path() / ("stpole-null-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        for (const String &name : {Unit1::InstructionsFile, Unit1::HelpFile})
            fs::copy_file(fs::path(STPOLE_SOURCE_DATA) / plat::toUtf8(name),
                          dir_ / plat::toUtf8(name), fs::copy_options::overwrite_existing);
        old_ = fs::current_path();
        fs::current_path(dir_);
        // The callback holds this, so the object must stay where it is until the destructor clears
        // the reporter. The unique_ptr member and the declared destructor already rule out copying
        // and moving.
        plat::Application::setReporter([this](const String &title, const String &message) {
            reports.push_back({title, message});
        });
        plat::Random::instance().seed(seed);
        Unit1::resetProgramState();
        form = std::make_unique<TForm1>();
        form->show();
    }
    ~Lesson()
    {
        // The form goes first, while the reporter, the report list and the folder still exist.
        // Left to automatic member destruction it would go after all of them, since reports is
        // declared after form. The working folder is restored before the lesson's folder is
        // deleted, so the process is not left in a removed directory.
        form.reset();
        plat::Application::setReporter({});
        fs::current_path(old_);
        fs::remove_all(dir_);
    }

    // A click as the user makes it: only on a control that shows and is
    // enabled, its handler through the dispatch point.
    void click(plat::Button *button)
    {
        // A failed REQUIRE ends the test case, so a test may click only the buttons of cells
        // inside the current range.
        REQUIRE(button->visible());
        REQUIRE(button->enabled());
        plat::Application::dispatch([button] { button->onClick(button); });
    }
    // The user drags a bar to a position (the port reports the step, then
    // the end of the drag at the same place).
    void drag(plat::TrackBar *bar, int position)
    {
        bar->userScrolled(position);
        // The second report uses the bar's own position, not the one asked for, because the first
        // may have been limited. With L at 7, dragging the upper bar to 3 leaves it at 7, and 7 is
        // then reported again.
        bar->userScrolled(bar->Position());
    }
    // Expects L <= U. The upper bar moves twice because the old L may block the first move. Going
    // from 7..7 to 2..4, the first drag stays at 7, the lower bar then drops to 2, and the last
    // drag reaches 4.
    void setRange(int L, int U)
    {
        drag(form->TrackBar2, U);
        drag(form->TrackBar1, L);
        drag(form->TrackBar2, U);
    }
    void type(const String &text) { form->Edit14->setText(text); }

    // Reads the boxes of all eleven cells, hidden ones included, so changes outside the range are
    // noticed as well. A box whose text does not start with a number makes stoll throw, which
    // fails the test.
    Cells shownCells() const
    {
        Cells cells{};
        for (int k = 0; k < 11; ++k)
            cells[std::size_t(k)] = std::stoll(plat::toUtf8(form->valueBox(k)->text()));
        return cells;
    }
    std::vector<bool> shownRows() const
    {
        std::vector<bool> rows;
        // A row counts as shown only when its value box, write button and read button are all
        // visible.
        for (int k = 0; k < 11; ++k)
            rows.push_back(form->valueBox(k)->visible() && form->writeButton(k)->visible()
                           && form->readButton(k)->visible());
        return rows;
    }

    std::unique_ptr<TForm1> form;
    std::vector<Report> reports;

private:
    fs::path dir_;
    fs::path old_;
};

// The expected counterpart of shownRows: 3 and 5 give true for rows 3, 4 and 5 and false for the
// other eight.
std::vector<bool> rowsOf(int L, int U)
{
    std::vector<bool> rows;
    for (int k = 0; k < 11; ++k)
        rows.push_back(L <= k && k <= U);
    return rows;
}

} // namespace

TEST_CASE("start-up: the range 0..10, zero cells, the declaration and both data files")
{
    Lesson lesson;
    TForm1 &f = *lesson.form;
    CHECK(lesson.reports.empty());
    CHECK(f.Edit1->text() == u"0");
    CHECK(f.Edit2->text() == u"10");
    CHECK(f.Memo1->lines() == listing(Fragment::Declaration, 0, 10));
    CHECK(lesson.shownCells() == Cells{});
    CHECK(lesson.shownRows() == rowsOf(0, 10));
    CHECK_FALSE(f.Memo2->lines().empty());
    const long long first = std::stoll(plat::toUtf8(f.Edit14->text()));
    // The inner parentheses are needed because doctest cannot take apart an expression joined with
    // && inside CHECK.
    CHECK((0 <= first && first <= 99));
}

TEST_CASE("start-up without the instructions file: one error box, the window still built")
{
    Lesson lesson;
    // The fixture has already built a window with both files present. That window and its reports
    // are dropped, the file is removed by its relative name from the lesson's folder, and a second
    // window is built on reset state. show() is not called on it, so the one report comes from
    // construction.
    lesson.form.reset();
    lesson.reports.clear();
    fs::remove(plat::toUtf8(Unit1::InstructionsFile));
    Unit1::resetProgramState();
    lesson.form = std::make_unique<TForm1>();
    REQUIRE(lesson.reports.size() == 1);
    // The path is built from the current folder as the system reports it, which can differ in
    // spelling from the temporary path used to enter it, for instance through a symbolic link.
    const String path = plat::fromUtf8(
        (fs::current_path() / plat::toUtf8(Unit1::InstructionsFile)).string());
    CHECK(lesson.reports[0].message.find(u"Cannot open file \"" + path + u"\". ") == 0);
    // What the creation handler did before the failure, and the design
    // values of what it did not reach.
    TForm1 &f = *lesson.form;
    CHECK(f.Edit15->text() == u"0");
    CHECK(f.Memo2->lines() == StringList{u"Memo2"});
    CHECK(f.Edit1->text() == u"Edit1");
    CHECK(f.Edit2->text() == u"Edit2");
    CHECK(f.Memo1->lines() == StringList{u"Memo1"});
    CHECK(f.TrackBar2->Position() == 0);
}

TEST_CASE("the range bars: the edits, the rows shown and the declaration follow L and U")
{
    struct Row {
        int L, U;
    };
    const Row rows[] = {{0, 10}, {3, 5}, {0, 0}, {10, 10}, {5, 5}, {2, 9}, {7, 8}};
    for (const Row &r : rows) {
        CAPTURE(r.L);
        CAPTURE(r.U);
        // A new window for each row means every range is reached from 0..10 and not from the
        // previous row's range.
        Lesson lesson;
        lesson.setRange(r.L, r.U);
        TForm1 &f = *lesson.form;
        CHECK(f.Edit1->text() == num(r.L));
        CHECK(f.Edit2->text() == num(r.U));
        CHECK(f.Memo1->lines() == listing(Fragment::Declaration, r.L, r.U));
        CHECK(lesson.shownRows() == rowsOf(r.L, r.U));
        CHECK(lesson.reports.empty());
    }
}

TEST_CASE("the lower bar above U pushes U up, nested, and the upper bar cannot go below L")
{
    Lesson lesson;
    TForm1 &f = *lesson.form;
    lesson.setRange(2, 4);
    // Raising L to 7 while U is 4 must move the upper bar's minimum and position to 7. The memo
    // has to end with the declaration for 7..7, not with one for a range half updated.
    lesson.drag(f.TrackBar1, 7);
    CHECK(f.TrackBar2->Min() == 7);
    CHECK(f.TrackBar2->Position() == 7);
    CHECK(f.Edit1->text() == u"7");
    CHECK(f.Edit2->text() == u"7");
    CHECK(f.Memo1->lines() == listing(Fragment::Declaration, 7, 7));
    lesson.drag(f.TrackBar2, 3);
    CHECK(f.TrackBar2->Position() == 7);
    CHECK(f.Edit2->text() == u"7");
}

TEST_CASE("writes: the cell, its box and the write listing, also at L and at U")
{
    struct Row {
        int L, U, k;
        const char16_t *text;
        long long value;
    };
    // Each k must lie within L..U, or its button is hidden and the click fails. The rows cover
    // both ends of the range, single-cell ranges and the two limits of a 32-bit integer.
    const Row rows[] = {
        {0, 10, 0, u"123", 123}, {0, 10, 10, u"-5", -5},   {0, 10, 4, u"2147483647", 2147483647},
        {3, 5, 3, u"7", 7},      {3, 5, 5, u"99", 99},     {3, 5, 4, u"-2147483648", -2147483648LL},
        {10, 10, 10, u"1", 1},   {0, 0, 0, u"1000", 1000},
    };
    for (const Row &r : rows) {
        CAPTURE(r.L);
        CAPTURE(r.U);
        CAPTURE(r.k);
        Lesson lesson;
        TForm1 &f = *lesson.form;
        lesson.setRange(r.L, r.U);
        lesson.type(r.text);
        lesson.click(f.writeButton(r.k));
        Cells expected{};
        expected[std::size_t(r.k)] = r.value;
        CHECK(lesson.shownCells() == expected);
        CHECK(f.Memo1->lines() == listing(Fragment::Write, r.L, r.U, r.k));
        CHECK(f.Timer1->enabled());
        CHECK(lesson.reports.empty());
    }
}

TEST_CASE("a rejected write: one error box naming the text, nothing else changes")
{
    // Letters, an empty text, a number with a letter behind it, one more than the largest 32-bit
    // integer, and a decimal fraction.
    const String texts[] = {u"abc", u"", u"12x", u"2147483648", u"1.5"};
    for (const String &text : texts) {
        CAPTURE(text);
        Lesson lesson;
        TForm1 &f = *lesson.form;
        f.Timer1->setEnabled(false);
        lesson.type(u"8");
        lesson.click(f.writeButton(2));
        // The accepted write of 8 armed the timer. Switching it off again lets the last check show
        // that the rejected write does not arm it.
        f.Timer1->setEnabled(false);
        const StringList listed = f.Memo1->lines();
        lesson.type(text);
        lesson.click(f.writeButton(2));
        REQUIRE(lesson.reports.size() == 1);
        CHECK(lesson.reports[0].message.find(text) != String::npos);
        Cells expected{};
        expected[2] = 8;
        CHECK(lesson.shownCells() == expected);
        CHECK(f.Memo1->lines() == listed);
        CHECK_FALSE(f.Timer1->enabled());
    }
}

TEST_CASE("reads, zero fill and reverse on a numbered array, for several ranges")
{
    struct Row {
        int L, U;
    };
    const Row rows[] = {{0, 10}, {3, 5}, {2, 7}, {4, 4}, {0, 1}, {9, 10}};
    for (const Row &r : rows) {
        CAPTURE(r.L);
        CAPTURE(r.U);
        Lesson lesson;
        TForm1 &f = *lesson.form;
        Cells model{};
        // The cells are filled while the range is still 0..10, since buttons outside a narrower
        // range could not be clicked. The values 10 to 20 all differ, so a cell that ends up in
        // the wrong place is noticed.
        for (int k = 0; k < 11; ++k) {
            model[std::size_t(k)] = 10 + k;
            lesson.type(num(10 + k));
            lesson.click(f.writeButton(k));
        }
        lesson.setRange(r.L, r.U);

        lesson.click(f.readButton(r.U));
        CHECK(f.Edit15->text() == num(10 + r.U));
        CHECK(f.Memo1->lines() == listing(Fragment::Read, r.L, r.U, r.U));

        lesson.click(f.Button26);
        // Cell k takes the value of its mirror cell L + U - k. For 3..5, cells 3, 4 and 5 become
        // 15, 14 and 13, while the cells outside keep 10 + k.
        for (int k = r.L; k <= r.U; ++k)
            model[std::size_t(k)] = 10 + (r.U - (k - r.L));
        CHECK(lesson.shownCells() == model);
        CHECK(f.Memo1->lines() == listing(Fragment::Reverse, r.L, r.U));

        lesson.click(f.Button24);
        for (int k = r.L; k <= r.U; ++k)
            model[std::size_t(k)] = 0;
        CHECK(lesson.shownCells() == model);
        CHECK(f.Memo1->lines() == listing(Fragment::ZeroFill, r.L, r.U));
        CHECK(lesson.reports.empty());
    }
}

TEST_CASE("random fill: 0..99 inside the range, nothing outside it changes")
{
    Lesson lesson;
    TForm1 &f = *lesson.form;
    // 500 lies outside 0..99, so a cell the fill misses inside the range shows up as clearly as
    // one it changes outside.
    for (int k = 0; k < 11; ++k) {
        lesson.type(u"500");
        lesson.click(f.writeButton(k));
    }
    lesson.setRange(3, 8);
    lesson.click(f.Button25);
    const Cells cells = lesson.shownCells();
    for (int k = 0; k < 11; ++k) {
        CAPTURE(k);
        if (3 <= k && k <= 8)
            CHECK((0 <= cells[std::size_t(k)] && cells[std::size_t(k)] <= 99));
        else
            CHECK(cells[std::size_t(k)] == 500);
    }
    CHECK(f.Memo1->lines() == listing(Fragment::RandomFill, 3, 8));
}

TEST_CASE("Timer1: a write arms it, a second write does not postpone it, its tick disarms it")
{
    Lesson lesson;
    TForm1 &f = *lesson.form;
    // Lets any start-up tick pass first, so that the times below count from the first write.
    plat::null::advance(1000);
    CHECK_FALSE(f.Timer1->enabled());
    lesson.type(u"123");
    lesson.click(f.writeButton(1));
    CHECK(f.Timer1->enabled());
    plat::null::advance(600);
    lesson.type(u"124");
    lesson.click(f.writeButton(2));
    // 600 + 399 is 999 ms after the first write, so the typed text must still stand. One more
    // millisecond completes the 1000 ms, although the second write is only 400 ms old.
    plat::null::advance(399);
    CHECK(f.Edit14->text() == u"124");
    plat::null::advance(1);
    CHECK_FALSE(f.Timer1->enabled());
    const long long renewed = std::stoll(plat::toUtf8(f.Edit14->text()));
    // The tick must have replaced the text: 124 left in place would fail the upper bound.
    CHECK((0 <= renewed && renewed <= 99));
    CHECK(lesson.reports.empty());
}

TEST_CASE("a monkey's session: the value column always matches a model of the array")
{
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        CAPTURE(seed);
        Lesson lesson(seed);
        TForm1 &f = *lesson.form;
        // The test's choices come from a generator of their own, apart from the program's, so
        // random fills do not shift the sequence of steps. The captured seed and step identify a
        // failing run.
        std::mt19937 rng(seed);
        const auto pick = [&rng](int lo, int hi) {
            return std::uniform_int_distribution<int>(lo, hi)(rng);
        };
        Cells model{};
        int L = 0;
        int U = 10;
        for (int step = 0; step < 400; ++step) {
            CAPTURE(step);
            switch (pick(0, 7)) {
            case 0:
                L = pick(0, 10);
                lesson.drag(f.TrackBar1, L);
                // Raising L above U takes U along, so 2..4 with L = 7 becomes 7..7. Lowering L
                // leaves U alone.
                U = std::max(U, L);
                break;
            case 1: {
                const int wanted = pick(0, 10);
                lesson.drag(f.TrackBar2, wanted);
                U = std::max(L, wanted);
                break;
            }
            case 2: {
                const int k = pick(L, U);
                // About one write in four gets a trailing "q" and must be rejected with exactly
                // one new report, leaving the model as it was.
                const bool valid = pick(0, 3) != 0;
                const long long value = pick(-1000, 1000);
                lesson.type(valid ? num(value) : num(value) + u"q");
                const std::size_t before = lesson.reports.size();
                lesson.click(f.writeButton(k));
                if (valid)
                    model[std::size_t(k)] = value;
                CHECK(lesson.reports.size() == before + (valid ? 0 : 1));
                break;
            }
            case 3: {
                const int k = pick(L, U);
                lesson.click(f.readButton(k));
                CHECK(f.Edit15->text() == num(model[std::size_t(k)]));
                break;
            }
            case 4:
                lesson.click(f.Button24);
                for (int k = L; k <= U; ++k)
                    model[std::size_t(k)] = 0;
                break;
            case 5: {
                lesson.click(f.Button25);
                // The random values cannot be predicted, so they are checked for range and then
                // taken into the model. Only cells L..U are taken over, so a change outside them
                // still fails the comparison after the switch.
                const Cells shown = lesson.shownCells();
                for (int k = L; k <= U; ++k) {
                    CHECK((0 <= shown[std::size_t(k)] && shown[std::size_t(k)] <= 99));
                    model[std::size_t(k)] = shown[std::size_t(k)];
                }
                break;
            }
            case 6:
                lesson.click(f.Button26);
                // Swaps from both ends inwards, a different method from the mirrored index in the
                // listing. With an odd number of cells the middle one is not touched.
                for (int a = L, b = U; a < b; ++a, --b)
                    std::swap(model[std::size_t(a)], model[std::size_t(b)]);
                break;
            default:
                // Up to 1500 ms may or may not reach the timer's 1000 ms, so ticks fall between
                // other steps. They must not alter any cell.
                plat::null::advance(pick(0, 1500));
                break;
            }
            // REQUIRE stops at the first step that differs, since later steps would be compared
            // with a model that no longer matches.
            REQUIRE(lesson.shownCells() == model);
            REQUIRE(lesson.shownRows() == rowsOf(L, U));
            REQUIRE(f.Edit1->text() == num(L));
            REQUIRE(f.Edit2->text() == num(U));
        }
    }
}
