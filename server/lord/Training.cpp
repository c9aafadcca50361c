/*
 * Holds the fixed terms of each training mode and hands them out whole, by mode or packed into one
 * message for the client.
 */
#include "server/lord/Training.h"

#include "protocol/Messages.h"

#include <algorithm>

namespace server {
namespace {

/// Modes 3 and 4 last as long as the client's prompt says.
constexpr STrainingTerms kTerms[TrainingMode::Count] = {
    {1, 8, 4000, 0, 30, 600},
    {2, 12, 10000, 0, 50, 600},
    {3, 24, 0, 5, 40, 300},
    {4, 48, 0, 20, 60, 300},
};

} // namespace

std::span<const STrainingTerms> TrainingTerms()
{
    return kTerms;
}

const STrainingTerms& TermsOf(int32_t mode)
{
    // A mode out of range gets the nearest row, so the index stays within the table; the rows must
    // stay in mode order.
    return kTerms[std::clamp<int32_t>(mode, TrainingMode::First, TrainingMode::Last) - TrainingMode::First];
}

void SendTrainingTerms(Lord& lord)
{
    STrainingSceneContext scene{};
    std::ranges::copy(kTerms, scene.modes);
    lord.Send(Pack(SMessageHead{MainId::Report, ReportMsg::TrainingSceneContext}, scene));
}

} // namespace server
