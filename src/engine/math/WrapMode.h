#pragma once
// How a curve reads outside its keys and a texture outside its edges: one enumeration for both.
// Clamp and ClampForever hold the end value; Loop (a texture's Repeat) starts over; PingPong goes
// back and forth.
namespace Engine {

enum class WrapMode { Clamp = 0, Loop = 1, Repeat = Loop, PingPong = 2, ClampForever = 3 };

}  // namespace Engine
