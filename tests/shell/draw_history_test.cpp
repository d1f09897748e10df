#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>

#include "fixture.hpp"
#include "shell/draw_file.hpp"
#include "shell/draw_history.hpp"
#include "shell/install_folder.hpp"

using namespace testing_support;

// Live cells written by entry override the committed digits of their draw only, until a
// revert or a commit of that draw; the history of every stored draw always equals its record.
TEST(DrawHistory, WrittenCellsOverrideTheirDrawUntilRevertOrCommit) {
    shell::DrawHistory h;
    h.reset(3, 4);
    h.commit(1, "010203");
    h.commit(2, "040506");

    h.set_column(2, 1, "22");
    h.set_column(1, 3, "07");  // a draw not stored yet
    EXPECT_EQ(h.column(2, 1), "22");
    EXPECT_EQ(h.column(1, 1), "01");
    EXPECT_EQ(h.column(1, 3), "07");
    EXPECT_EQ(h.draw_line(1), "01 02 03");
    EXPECT_EQ(h.column(2, 2), "05");

    h.revert(1);
    EXPECT_EQ(h.column(2, 1), "02");
    h.commit(3, "070809");
    EXPECT_EQ(h.column(1, 3), "07");
    EXPECT_EQ(h.column(3, 3), "09");

    h.set_column(3, 2, "");
    h.set_column(3, 4, "11");
    EXPECT_EQ(h.column(3, 2), "");
    // Reverting the stored draws keeps what was typed for the next one.
    h.revert(1, 3);
    EXPECT_EQ(h.column(3, 2), "06");
    EXPECT_EQ(h.column(3, 4), "11");
    h.revert_all();
    EXPECT_EQ(h.column(3, 4), "");

    // A cell written with what it holds leaves nothing to revert; writing outside does nothing.
    h.set_column(1, 2, "04");
    h.set_column(4, 2, "99");
    h.set_column(1, 9, "99");
    EXPECT_EQ(h.draw_line(2), "04 05 06");
    EXPECT_EQ(h.column(1, 9), "");
}

// A cell that is not two digits (a damaged record's byte, a box left with one digit, two NULs
// inside a stored draw) keeps its exact text beside the cells kept as numbers, through writes
// over it and a revert.
TEST(DrawHistory, CellsThatAreNotTwoDigitsKeepTheirText) {
    shell::DrawHistory h;
    h.reset(3, 3);
    h.commit(1, std::string("0a\0\0" "03", 6));
    EXPECT_TRUE(h.present(1));
    EXPECT_EQ(h.column(1, 1), "0a");
    EXPECT_EQ(h.column(2, 1), "");
    EXPECT_EQ(h.column(3, 1), "03");
    EXPECT_EQ(h.record_text(1), std::string("0a\0\0" "03", 6));
    EXPECT_EQ(h.draw_line(1), std::string("0a \0\0 03", 8));

    h.set_column(1, 1, "12");
    h.set_column(3, 1, "7");
    EXPECT_EQ(h.column(1, 1), "12");
    EXPECT_EQ(h.column(3, 1), std::string("7\0", 2));
    EXPECT_EQ(h.record_text(1), std::string("0a\0\0" "03", 6));
    h.set_column(3, 1, "04");
    EXPECT_EQ(h.column(3, 1), "04");
    h.revert(1);
    EXPECT_EQ(h.column(1, 1), "0a");
    EXPECT_EQ(h.column(3, 1), "03");

    // A stored draw of digits takes a text over one cell and gives it up on revert.
    h.commit(2, "102030");
    h.set_column(2, 2, "x ");
    EXPECT_EQ(h.column(2, 2), "x ");
    EXPECT_EQ(h.draw_line(2), "10 20 30");
    h.set_column(3, 3, "5");  // the next draw, not stored
    EXPECT_EQ(h.column(3, 3), std::string("5\0", 2));
    h.revert_all();
    EXPECT_EQ(h.column(2, 2), "20");
    EXPECT_EQ(h.column(3, 3), "");
    EXPECT_FALSE(h.present(3));
    h.commit(1, "010203");
    EXPECT_EQ(h.column(1, 1), "01");
    EXPECT_EQ(h.draw_line(1), "01 02 03");
}

// Loading records in one pass gives what committing them one by one gives, including records
// that were never written, one that the bytes end inside, and live cells written before.
TEST(DrawHistory, CommitRecordsMatchesCommitOneByOne) {
    auto const& mini = shell::profile(shell::Game::Mini);
    std::string const file = record(1, "010203040506") + std::string(14, '\0') + record(3, "030405060708") +
                             record(4, "0405");
    std::vector<platform::Drive::Record> records;
    for (std::size_t at = 0; at < 5 * 14; at += 14) {
        platform::Drive::Record r{at < file.size() ? file.substr(at, 14) : std::string(), false};
        r.beyond_end = r.bytes.size() < 14;
        r.bytes.resize(14, '\0');
        records.push_back(r);
    }
    shell::DrawHistory one, bulk;
    for (auto* h : {&one, &bulk}) {
        h->reset(mini.fields(), 6);
        h->commit(2, "111111111111");
        h->set_column(1, 3, "31");
    }
    for (int d = 1; d <= 5; ++d) one.commit(d, shell::decode_draw_digits(mini, records[d - 1]));
    bulk.commit_records(1, 5, file, 14, 2);
    for (int d = 0; d <= 6; ++d) {
        EXPECT_EQ(bulk.present(d), one.present(d)) << d;
        EXPECT_EQ(bulk.record_text(d), one.record_text(d)) << d;
        for (int k = 1; k <= mini.fields(); ++k) EXPECT_EQ(bulk.column(k, d), one.column(k, d)) << d << " " << k;
    }
    EXPECT_EQ(bulk.draw_line(3), "03 04 05 06 07 08");
    EXPECT_FALSE(bulk.present(2));
    EXPECT_FALSE(bulk.present(4));
}

// In every game's width a record holds a draw as soon as any one of its cell bytes is not NUL,
// wherever that byte stands; a record of NULs holds none. A record of digits with one byte that
// is not a digit, wherever it stands, keeps that cell's text: a letter, and the bytes just
// beside the digits (':' after '9', '/' before '0'), which a read that only bounds the digits
// from one side would take for numbers. Records of digits read to the last byte of the bytes,
// and no further.
TEST(DrawHistory, CommitRecordsSeesABytePlacedAnywhereInTheCells) {
    constexpr char kNotDigits[] = {'x', ':', '/'};
    constexpr std::size_t kGroups = std::size(kNotDigits);
    for (shell::Game g : shell::kGames) {
        auto const& game = shell::profile(g);
        auto const length = static_cast<std::size_t>(game.record_length);
        auto const width = static_cast<std::size_t>(game.digits());
        // Record p + 1 holds a single '7' at cell byte p; in group i, record (i + 1) * width + p + 1
        // holds the digits "12" in every cell but kNotDigits[i] at byte p; then a record of NULs
        // and three of "12".
        int const records = static_cast<int>((kGroups + 1) * width) + 4;
        std::string file(static_cast<std::size_t>(records) * length, '\0');
        for (std::size_t p = 0; p < width; ++p) {
            file[p * length + 2 + p] = '7';
            for (std::size_t i = 0; i < kGroups; ++i)
                for (std::size_t b = 0; b < width; ++b)
                    file[((i + 1) * width + p) * length + 2 + b] = b == p ? kNotDigits[i] : "12"[b % 2];
        }
        for (std::size_t r = (kGroups + 1) * width + 1; r < static_cast<std::size_t>(records); ++r)
            for (std::size_t b = 0; b < width; ++b) file[r * length + 2 + b] = "12"[b % 2];
        // The bytes in a block of their own size, so that a read past them is seen.
        auto const exact = std::make_unique<char[]>(file.size());
        std::copy(file.begin(), file.end(), exact.get());
        shell::DrawHistory h;
        h.reset(game.fields(), records);
        h.commit_records(1, records, std::string_view(exact.get(), file.size()), length, 2);
        for (std::size_t p = 0; p < width; ++p) {
            std::string expected(width, '\0');
            expected[p] = '7';
            EXPECT_TRUE(h.present(static_cast<int>(p) + 1)) << game.name << " byte " << p;
            EXPECT_EQ(h.record_text(static_cast<int>(p) + 1), expected) << game.name << " byte " << p;

            for (std::size_t i = 0; i < kGroups; ++i) {
                int const d = static_cast<int>((i + 1) * width + p) + 1;
                int const k = static_cast<int>(p / 2) + 1;
                std::string const cell = p % 2 == 0 ? std::string{kNotDigits[i], '2'} : std::string{'1', kNotDigits[i]};
                EXPECT_EQ(h.column(k, d), cell) << game.name << " byte " << p;
                EXPECT_EQ(h.column(k == 1 ? 2 : 1, d), "12") << game.name << " byte " << p;
                std::string row;
                for (std::size_t b = 0; b < width; ++b) row += b == p ? kNotDigits[i] : "12"[b % 2];
                EXPECT_EQ(h.record_text(d), row) << game.name << " byte " << p;
            }
        }
        EXPECT_FALSE(h.present(static_cast<int>((kGroups + 1) * width) + 1)) << game.name;
        for (int d = records - 2; d <= records; ++d) {
            EXPECT_EQ(h.column(1, d), "12") << game.name << " draw " << d;
            EXPECT_EQ(h.column(game.fields(), d), "12") << game.name << " draw " << d;
        }
    }
}

// The load reads only the draws the settings count, however long the file is.
TEST(DrawHistory, LoadStopsAtTheCount) {
    TestDrive t("history-count");
    t.install();
    t.write(kInstall + "LotoDm.dat", record(1, "010203040506") + record(2, "020304050607") + record(3, "030405060708"));
    platform::Drive drive(t.root);
    shell::ProgramState state;
    state.install_folder = shell::kFolderX86;
    auto const& mini = shell::profile(shell::Game::Mini);
    state.history.reset(mini.fields(), 3);
    ASSERT_TRUE(shell::history_load(drive, state, mini, 2).read);
    EXPECT_EQ(state.history.draw_line(2), "02 03 04 05 06 07");
    EXPECT_FALSE(state.history.present(3));
}

// A whole file loaded the fast way keeps the cells beside the digits as their texts, and the
// list line of such a draw starts its correction like any other.
TEST(DrawHistory, ACellBesideTheDigitsShowsAsItsTextAndItsLineTakesAPress) {
    TestDrive t("history-beside-digits");
    t.install(default_settings(0, 5, 0));
    t.write(kInstall + "LotoD6.dat", record(1, "01020304050607") + record(2, "1:030405060708") +
                                         record(3, "0304050607/809") + record(4, "04050607:80910") +
                                         record(5, "05060708091011"));
    app::Program p(t.options());
    p.start();
    ui::Runtime& rt = p.runtime();
    rt.user_click(rt.form("Form1").control<ui::CommandButton>("Command2"));
    rt.user_click(rt.form("Form9").control<ui::CommandButton>("Command3"));
    auto& list = rt.form("Form10").control<ui::ListBox>("List1");
    EXPECT_EQ(list.list(1), "0002) 1: 03 04 05 06 07 08");
    EXPECT_EQ(list.list(2), "0003) 03 04 05 06 07 /8 09");
    EXPECT_EQ(list.list(3), "0004) 04 05 06 07 :8 09 10");
    EXPECT_EQ(p.state().history.column(1, 2), "1:");
    EXPECT_EQ(p.state().history.column(6, 3), "/8");

    auto const text = [&](char const* box) { return rt.form("Form9").control<ui::TextBox>(box).text(); };
    for (int line : {1, 3}) {
        rt.user_select_line(list, line);
        EXPECT_EQ(text("Text1"), line == 1 ? "0002" : "0004");
        EXPECT_EQ(text("Text3"), line == 1 ? "03" : "05");
        EXPECT_EQ(text("Text8"), line == 1 ? "08" : "10");
    }
}
