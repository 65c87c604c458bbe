// The stores that are read again and again while the program runs: settings.ini (re-read before
// every download and every added link) and the format catalogue (re-read after every move in the
// settings window).
#include "model/DataAccess.Formats.h"
#include "model/Manager.Settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A settings.ini as Save writes it, followed by JunkLines lines of another section.
QString WriteSettings(const QTemporaryDir& Folder, int JunkLines)
{
    const QString path = Folder.filePath(QStringLiteral("settings.ini"));
    {
        TSettingsManager manager(path, nullptr, nullptr);
        manager.Load();
        manager.Save();
    }
    QFile file(path);
    file.open(QIODevice::Append);
    file.write("[Junk]\n");
    for (int i = 0; i < JunkLines; ++i)
        file.write("Key" + QByteArray::number(i) + "=a value that fills the line\n");
    return path;
}

void BM_SettingsLoad(benchmark::State& State)
{
    QTemporaryDir folder;
    const QString path = WriteSettings(folder, static_cast<int>(State.range(0)));
    TSettingsManager manager(path, nullptr, nullptr);
    for (auto _ : State)
        manager.Load();
}
BENCHMARK(BM_SettingsLoad)->Arg(0)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_SettingsSave(benchmark::State& State)
{
    QTemporaryDir folder;
    const QString path = WriteSettings(folder, static_cast<int>(State.range(0)));
    TSettingsManager manager(path, nullptr, nullptr);
    manager.Load();
    for (auto _ : State)
        manager.Save();
}
BENCHMARK(BM_SettingsSave)->Arg(0)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_CatalogueLoad(benchmark::State& State)
{
    for (auto _ : State) {
        // A new object each time: every object keeps its earlier loads alive.
        TFormatDataAccess catalogue(QStringLiteral(NORVAN_OUTPUT_DIR "/Data/data.db"));
        catalogue.LoadData();
        if (!catalogue.ErrorMsg().isEmpty())
            State.SkipWithError(catalogue.ErrorMsg().toStdString().c_str());
    }
}
BENCHMARK(BM_CatalogueLoad)->Unit(benchmark::kMicrosecond);

} // namespace
