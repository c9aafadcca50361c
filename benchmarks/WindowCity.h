#pragma once

#include <functional>

#include "benchmarks/Frames.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"

namespace bench {

/// A lord's city whose windows a benchmark opens one at a time, as their openers do.
class WindowCity : public CityJourney {
public:
    using Journey::EnterCity;

    /// Opens the window, hands it what its opener gives it (`feed` answers false when the window refused it), runs a
    /// frame and draws it; the wall-clock milliseconds, or -1 when the window did not open or the drawing failed.
    double OpenAndDraw(unsigned id, const std::function<bool(XWindow&)>& feed = {})
    {
        bool opened = false;
        const double ms = MeasureDrawnWork([&] {
            XWindow* window = OpenWnd(id);
            opened = window && (!feed || feed(*window));
            GetPlayer().Step();
        });
        return opened ? ms : -1;
    }

    void Close(unsigned id)
    {
        CloseWnd(id);
        Settle();
    }

private:
    void TestBody() override {}
};

} // namespace bench
