// MenuKamro: the validation of a full menu (299 lines) as the editor runs it after each
// edit, a full redraw of the editor's grid (every row written anew, then painted once),
// and `vbkamro menu check` on 1,000 form files against reading the same bytes with plain
// file I/O ("ratio" is how many times the floor the check takes).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <ctime>
#include <sstream>

#include "batch/vbkamro_command.h"
#include "generated_project.h"
#include "menukamro/kamro_menue_ups1.h"
#include "menukamro/kamro_menue_ups2.h"
#include "runtime/grid/flex_grid.h"
#include "runtime/grid/grid_table.h"
#include "runtime/vb_string.h"

namespace {

using namespace Kamro_Menue_UPs1;

// Menus of ten items each, every fifth item opening a submenu of a control array of
// three; shortcuts on some items, a help id on others, so that every rule has work.
std::int16_t fullMenu(MenuList& list, int lines) {
    std::int16_t count = 0;
    char shortcut = 'A';
    auto add = [&](int level, const std::string& name, const std::string& caption, int index) {
        MenType line;
        line.Level = static_cast<std::int16_t>(level);
        line.Name = name;
        line.Caption = vb::Quoted(caption);
        line.Index = static_cast<std::int16_t>(index);
        list[++count] = line;
        return &list[count];
    };
    for (int menu = 1; count < lines; ++menu) {
        add(1, "mnuMenu" + std::to_string(menu), "&Menu " + std::to_string(menu), -1);
        for (int entry = 1; entry <= 10 && count < lines; ++entry) {
            std::string name = "mnu" + std::to_string(menu) + "Item" + std::to_string(entry);
            MenType* line =
                add(2, name, std::string("&").append(1, char('A' + entry)).append(" item"), -1);
            if (entry % 3 == 0 && shortcut <= 'Z') line->Shortcut = std::string("^") + shortcut++;
            if (entry % 4 == 0) line->HelpContextID = menu * 100 + entry;
            if (entry % 5 != 0) continue;
            for (int element = 0; element < 3 && count < lines; ++element)
                add(3, name + "Sub", "Element " + std::to_string(element), element);
        }
    }
    return count;
}

// The editor's grid on screen, holding the menu's rows.
struct EditorGrid {
    EditorGrid() {
        count = fullMenu(list, Kamro_Menue_UPs1::kMenuFull);
        grid.resize(900, 500);
        grid.table().setFormatString(Kamro_Menue_UPs2::kMenuFormat);
        grid.table().setRows(1);
        for (int i = 1; i <= count; ++i)
            Kamro_Menue_UPs2::MenType2FA(grid.table(), list[i], 0);
        grid.show();
        QApplication::processEvents();
    }
    MenuList list;
    std::int16_t count = 0;
    runtime::FlexGrid grid;
};

void BM_ValidationOf299Lines(benchmark::State& state) {
    EditorGrid editor;
    for (auto _ : state) {
        editor.grid.setRedraw(false);
        Kamro_Menue_UPs2::Menu_Pruefen(editor.grid.table(), editor.list, editor.count);
        editor.grid.setRedraw(true);
        QApplication::processEvents();
    }
    state.counters["lines"] = editor.count;
}
BENCHMARK(BM_ValidationOf299Lines)->Unit(benchmark::kMillisecond);

// What a line operation does to the grid: every row written from its line, the colours
// of the check, and one paint.
void BM_FullGridRedrawOf299Lines(benchmark::State& state) {
    EditorGrid editor;
    for (auto _ : state) {
        editor.grid.setRedraw(false);
        for (int i = 1; i <= editor.count; ++i)
            Kamro_Menue_UPs2::MenType2FA(editor.grid.table(), editor.list[i], i);
        editor.grid.setRedraw(true);
        editor.grid.repaint();
        QApplication::processEvents();
    }
    state.counters["lines"] = editor.count;
}
BENCHMARK(BM_FullGridRedrawOf299Lines)->Unit(benchmark::kMillisecond);

// A form file with a few controls, a menu of 40 lines and code.
std::string formFile(int number) {
    std::string name = "Form" + std::to_string(number);
    std::string text = "VERSION 5.00\r\nBegin VB.Form " + name + " \r\n   Caption         =   \"" +
                       name + "\"\r\n   ClientHeight    =   3090\r\n";
    for (int control = 1; control <= 5; ++control) {
        text += "   Begin VB.CommandButton Command" + std::to_string(control) +
                " \r\n      Caption         =   \"OK\"\r\n      Height          =   375\r\n"
                "      Left            =   120\r\n      TabIndex        =   " +
                std::to_string(control) + "\r\n   End\r\n";
    }
    MenuList list;
    std::int16_t count = fullMenu(list, 40);
    std::vector<std::string> menu;
    Save_Menu_Zeilen(menu, list, count, -1);
    for (const std::string& line : menu)
        text += line + "\r\n";
    text += "Attribute VB_Name = \"" + name + "\"\r\nOption Explicit\r\n";
    for (int line = 0; line < 100; ++line)
        text += "' a line of the form's code, number " + std::to_string(line) + "\r\n";
    return text;
}

void BM_MenuCheckOf1000Forms(benchmark::State& state) {
    QTemporaryDir dir;
    std::vector<std::string> args{"menu", "check"};
    for (int number = 1; number <= 1000; ++number) {
        std::string path = dir.path().toStdString() + "/Form" + std::to_string(number) + ".frm";
        bench::writePlain(path, formFile(number));
        args.push_back(path);
    }
    // Wall times and processor times (user and system) of both: on a busy machine the
    // processor times compare the work itself.
    double checked = 0;
    double floor = 0;
    double checkedCpu = 0;
    double floorCpu = 0;
    auto cpuSeconds = [] { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; };
    for (auto _ : state) {
        double cpu = cpuSeconds();
        floor += bench::secondsOf([&] {
            for (std::size_t i = 2; i < args.size(); ++i)
                benchmark::DoNotOptimize(bench::readPlain(args[i]).size());
        });
        floorCpu += cpuSeconds() - cpu;
        cpu = cpuSeconds();
        double seconds = bench::secondsOf([&] {
            std::ostringstream out;
            std::ostringstream err;
            benchmark::DoNotOptimize(vbkamro::runCommand(args, "", out, err));
        });
        checkedCpu += cpuSeconds() - cpu;
        checked += seconds;
        state.SetIterationTime(seconds);
    }
    auto iterations = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floor * 1000 / iterations;
    state.counters["ratio"] = checked / floor;
    state.counters["cpu_ms"] = checkedCpu * 1000 / iterations;
    state.counters["floor_cpu_ms"] = floorCpu * 1000 / iterations;
    state.counters["cpu_ratio"] = checkedCpu / floorCpu;
}
BENCHMARK(BM_MenuCheckOf1000Forms)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
