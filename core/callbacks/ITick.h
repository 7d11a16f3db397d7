#pragma once
// What GameTick calls on its registered objects: every frame, late in every
// frame, every physics step. An object registers itself with GameTick and
// removes itself again (usually in its destroy or disable step).
class ITick {
public:
    virtual ~ITick() = default;
    virtual void Tick() = 0;
};

class ITickLate {
public:
    virtual ~ITickLate() = default;
    virtual void LateTick() = 0;
};

class ITickFixed {
public:
    virtual ~ITickFixed() = default;
    virtual void FixedTick() = 0;
};
