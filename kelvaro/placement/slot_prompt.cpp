/*
 * Draws the marker and repeats the question until it is settled. AskOnce turns one prompt into an
 * answer or none, and AskAboutSlot loops on none, then redraws to wipe the temporary vectors.
 */
#include "kelvaro/placement/slot_prompt.h"

#include "host/editor/host_api.h"

namespace kelvaro {
namespace {

constexpr int kRed = 1;

// None when the answer decides nothing.
std::optional<SlotAnswer> AskOnce(const QString& question) {
    // RSG_OTHER lets other typed text through as a keyword, which is why the input is compared
    // below.
    acedInitGet(RSG_OTHER, "Next Accept ");
    const auto answer =
        acedGetPoint("\n" + question + " (Left click to change) [Next/Accept] <Accept>: ");
    if (answer.status == RTNONE) return SlotAnswer::Accept;
    // The clicked point itself is not used.
    if (answer.status == RTNORM) return SlotAnswer::Next;
    if (answer.status != RTKWORD) return SlotAnswer::Stop;
    if (acedGetInput() == "Accept") return SlotAnswer::Accept;
    if (acedGetInput() == "Next") return SlotAnswer::Next;
    return std::nullopt;
}

}  // namespace

SlotAnswer AskAboutSlot(const QString& question, std::span<const AcGeLineSeg3d> marker) {
    acedGrVecs(kRed, marker);
    std::optional<SlotAnswer> answer;
    while (!answer) answer = AskOnce(question);
    acedRedraw();
    return *answer;
}

}  // namespace kelvaro
