#pragma once
// A sample window in which a movie is read on as a player does and a character on a map is found by the
// pixels that go when it is hidden: how many, how many of them in its own colours, and the box round them,
// in window pixels from the bottom left.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/KeyScript.h"
#include "engine/time/Time.h"
#include "story/GameFacade.h"
#include "story/movies/EventMgr.h"
#include "support/SampleWindow.h"
#include "world/characters/Character.h"

namespace EngineTest {

struct FigureRgb {
    int r, g, b;
};

// The window pixels a figure covers: those that change when it is hidden.
struct Footprint {
    int pixels = 0;
    int own = 0;  // of them, in the figure's own colours
    int left = 1 << 20, bottom = 1 << 20, right = -1, top = -1;
};

class FigureWindowTest : public SampleWindowTest {
protected:
    // The running movie's lines read on with Return, as a player does, for at most a minute, until `until`
    // holds or the movie ends; false when a key could not be scripted.
    bool ReadOn(const std::function<bool()>& until = [] { return false; }) {
        const Zeph::EventMgr* events = Zeph::GameFacade::GetEventMgr();
        for (int i = 0; i < 60 * 60 && events && events->IsRun() && !until(); ++i) {
            if (i % 20 == 0) {
                auto keys =
                    Engine::KeyScript::Parse(std::to_string(platform->FrameNumber() + 1) + " press Return\n");
                if (!keys) return false;
                platform->Play(std::move(*keys));
            }
            runtime->RunFrame();
        }
        return true;
    }

    FigureRgb At(const std::vector<uint8_t>& frame, int x, int y) const {
        const size_t at =
            (static_cast<size_t>(y) * static_cast<size_t>(Width()) + static_cast<size_t>(x)) * 4;
        return {frame[at], frame[at + 1], frame[at + 2]};
    }
    int Width() const { return platform->LastFrameSize().width; }
    int Height() const { return platform->LastFrameSize().height; }

    // The frame drawn with the character and the one without it, while the stepped clock stands so that
    // nothing else moves between them.
    Footprint Find(Zeph::Character& c, const std::function<bool(FigureRgb)>& colour) {
        const float scale = Engine::Time::TimeScale();
        Engine::Time::SetTimeScale(0);
        std::vector<uint8_t> frames[2];
        for (const bool shown : {true, false}) {
            c.GetSceneObject().SetActive(shown);
            runtime->RunFrame();
            frames[shown ? 0 : 1] = platform->LastFrame();
        }
        c.GetSceneObject().SetActive(true);
        Engine::Time::SetTimeScale(scale);
        runtime->RunFrame();
        const std::vector<uint8_t>& shown = frames[0];
        const std::vector<uint8_t>& hidden = frames[1];
        Footprint f;
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x) {
                const FigureRgb a = At(shown, x, y), b = At(hidden, x, y);
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 24) continue;
                ++f.pixels;
                f.own += colour(a);
                f.left = std::min(f.left, x);
                f.right = std::max(f.right, x);
                f.bottom = std::min(f.bottom, y);
                f.top = std::max(f.top, y);
            }
        return f;
    }

    // Framed: the whole figure inside the window, clear of its edges, and a figure, not a screen: taller
    // than wide, a small part of the window.
    void ExpectFramed(const Footprint& print) const {
        EXPECT_GE(print.pixels, 2000) << "drawn large enough to see";
        const int margin = Width() / 20;
        EXPECT_GE(print.left, margin);
        EXPECT_LE(print.right, Width() - margin);
        EXPECT_GE(print.bottom, Height() / 20);
        EXPECT_LE(print.top, Height() - Height() / 20);
        EXPECT_GT(print.top - print.bottom, print.right - print.left);
        EXPECT_LT(print.top - print.bottom, Height() / 2);
    }
};

}  // namespace EngineTest
