#pragma once
// A component that polls work off the game's clock each frame (a transfer under way) asks for the
// next frame at the frame rate; without such a wish a window that shows nothing new sleeps.
namespace Engine::FrameWake {

void WantNextFrame();
// Whether a frame asked since the last call; the loop asks once a frame.
bool TakeWish();

}  // namespace Engine::FrameWake
