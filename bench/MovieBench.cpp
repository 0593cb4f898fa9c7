// Reading a movie file as the task tracker does before a movie plays: a long movie whose operations cycle
// through the eight families, each with a name, its flags and a few members set, at two lengths to show
// how the read grows.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/io/FileSystem.h"
#include "engine/nrbf/Writer.h"
#include "story/movies/MovieFile.h"
#include "story/movies/operations/AudioOperation.h"
#include "story/movies/operations/CameraOperation.h"
#include "story/movies/operations/CharacterOperation.h"
#include "story/movies/operations/CountOperation.h"
#include "story/movies/operations/DialogOperation.h"
#include "story/movies/operations/SceneOperation.h"
#include "story/movies/operations/SystemOperation.h"
#include "story/movies/operations/UIOperation.h"
#include "support/Quiet.h"
#include "support/ScratchFolder.h"

namespace {

using namespace Zeph;

// Everything about a step follows from its index, so two files of one length hold the same
// operations. For i = 10 the family is 10 % 8 = 2, giving a dialog with id 100010, type value 3,
// the name "第10步" and the main-line flag set.
std::shared_ptr<BaseEvent> Operation(int32_t i) {
    std::shared_ptr<BaseEvent> op;
    switch (i % 8) {
        case 0: {
            auto camera = std::make_shared<CameraOperation>();
            camera->eCameraOperation = ECameraOperation::屏幕遮罩;
            camera->screenMask = EScreenMask::淡出;
            camera->fadeColor->colorStr = "#000000";
            op = camera;
            break;
        }
        case 1: {
            auto character = std::make_shared<CharacterOperation>();
            character->eCharacterOperation = ECharacterOperation::走路;
            // Ids run from 1 to 9. The indices that reach this case are 1, 9, 17 and so on, giving
            // ids 2, 1, 9; as 8 and 9 share no factor, nine such steps use each id once.
            character->characterId = 1 + i % 9;
            character->initPosition = SVector3(static_cast<float>(i % 40), 0, 0);
            op = character;
            break;
        }
        case 2: {
            auto dialog = std::make_shared<DialogOperation>();
            dialog->eDialogOperation = EDialogOperation::肖像对话;
            dialog->dialogId = 100000 + i;
            op = dialog;
            break;
        }
        case 3: {
            auto scene = std::make_shared<SceneOperation>();
            scene->eMapOperation = EMapOperation::设置天气时段;
            scene->mapWeather = EMapWeather::傍晚;
            op = scene;
            break;
        }
        case 4: {
            auto audio = std::make_shared<AudioOperation>();
            audio->AudioType = EAudioType::音效;
            audio->AudioId = 100 + i % 45;
            op = audio;
            break;
        }
        case 5: {
            auto ui = std::make_shared<UIOperation>();
            ui->eUIOperation = EUIOperation::图片;
            ui->ImageName = "纸条";
            op = ui;
            break;
        }
        case 6: {
            auto system = std::make_shared<SystemOperation>();
            system->eSystemOperation = ESystemOperation::卡时间;
            op = system;
            break;
        }
        default: {
            auto count = std::make_shared<CountOperation>();
            count->eCountOperation = ECountOperation::蛋糕;
            count->countValue = 1;
            op = count;
            break;
        }
    }
    // The cast ties the order of the cases to the numbering of MyEventType: i % 8 + 1 runs from 1
    // to 8, so reordering the cases changes which type value goes with which class.
    op->type = static_cast<MyEventType>(i % 8 + 1);
    op->name = "第" + std::to_string(i) + "步";
    // Indices divisible by 3 are off the main line. As 3 and 8 share no factor, each family gets
    // both settings within 24 operations.
    op->bools.Set(BaseEvent::kMainLine, i % 3 != 0);
    op->RunTime = 0.5f;
    return op;
}

// A movie of the given length in a scratch folder, read through the engine's URL reader.
class LongMovie {
public:
    explicit LongMovie(int32_t length) : engine_(0.1f, Options(folder_)) {
        EventData movie;
        for (int32_t i = 0; i < length; ++i) movie.events.push_back(Operation(i));
        auto bytes = Engine::Nrbf::WriteObject(movie);
        path_ = folder_ / "long.gmov";
        // A failed serialisation stops the expression before the dereference, leaving ready_ false
        // and, below, size_ at 0.
        ready_ = bytes && Engine::FileSystem::Write(path_, *bytes);
        size_ = bytes ? bytes->size() : 0;
    }
    bool Ready() const { return ready_; }
    std::string Url() const { return "file://" + path_; }
    size_t Size() const { return size_; }

private:
    // Static because it runs in the initialiser list, before engine_ exists.
    static Engine::RuntimeOptions Options(const Engine::ScratchFolder& folder) {
        Engine::RuntimeOptions options = EngineTest::Quiet();
        options.paths.persistentData = folder.Path().string();
        return options;
    }

    // Must stay declared before engine_: members are built in this order, and the engine's options
    // take the folder's path. Destruction runs the other way, so the engine is gone before its
    // folder.
    Engine::ScratchFolder folder_;
    Engine::HeadlessEngine engine_;
    std::string path_;
    size_t size_ = 0;
    bool ready_ = false;
};

void BM_ReadMovieFile(benchmark::State& state) {
    const auto length = static_cast<int32_t>(state.range(0));
    LongMovie file(length);
    // An error reported before the loop makes it run zero times, so nothing tries to read the
    // missing file and no return is needed.
    if (!file.Ready()) state.SkipWithError("the movie file was not written");
    for (auto _ : state) {
        auto movie = MovieFile::Read(file.Url());
        if (movie->events.size() != static_cast<size_t>(length))
            state.SkipWithError("operations went missing");
        state.PauseTiming();  // freeing the movie is not part of reading it
        movie.reset();
        state.ResumeTiming();
    }
    state.counters["file_MB"] = static_cast<double>(file.Size()) / 1e6;
    // The rate flag multiplies the length by the iterations and divides by the measured time;
    // kInvert turns that into seconds for one operation. Reading 1,000 operations in 2 ms gives
    // 2e-6.
    state.counters["us_per_op"] =
        benchmark::Counter(static_cast<double>(length),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// If the read grows linearly, us_per_op comes out about the same for both lengths.
BENCHMARK(BM_ReadMovieFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
