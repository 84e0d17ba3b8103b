/*
 * Keeps at most one attached surface set, plus an optional loader that Surfaces calls only when
 * nothing is attached; the loader must itself call AttachSurfaces.
 */
#include "engine/surfaces.h"

#include <optional>
#include <utility>

#include "platform/authoring.h"

namespace {
std::optional<EngineSurfaces>& attached() {
    static std::optional<EngineSurfaces> s;
    return s;
}
std::function<void()>& loader() {
    static std::function<void()> l;
    return l;
}
}  // namespace

void AttachSurfaces(const EngineSurfaces& s) { attached() = s; }

void DetachSurfaces(const plat::PictureBox* pnlLesson) {
    // Only a set with the same lesson panel is dropped, so a late detach leaves a newer owner's
    // set in place.
    if (attached() && attached()->pnlLesson == pnlLesson) attached().reset();
}

const EngineSurfaces* AttachedSurfaces() { return attached() ? &*attached() : nullptr; }

const EngineSurfaces& Surfaces() {
    // Lazy attach on first demand.
    if (!attached() && loader()) loader()();
    if (!attached()) plat::authoringError("No lesson window to draw on", "Surfaces");
    return *attached();
}

void SetSurfaceLoader(std::function<void()> l) { loader() = std::move(l); }
