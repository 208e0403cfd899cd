#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/tween/Properties.h"
#include "vantor/game/cycle/ICycle.h"

#include <typeindex>

namespace vantor {

/// Gets a recycled particle or null, and gives the particle to use.
using CreateParticleFunc = std::function<Ref<DisplayObject>(DisplayObject* recycled)>;

/// Names the class that an emitter's particles have: `ParticleClass::of<PoolImage>()`. By default it names none.
struct ParticleClass {
    template <class T>
    static ParticleClass of() {
        return {typeid(T), [](DisplayObject* object) { return as<T>(object) != nullptr; }};
    }

    explicit operator bool() const { return isInstance; }
    bool operator==(const ParticleClass& other) const { return type == other.type; }

    std::type_index type = typeid(void);
    bool (*isInstance)(DisplayObject*) = nullptr;
};

/// What is emitted. A particle moves from its born values to its decay values; each of them is the given value less a
/// random share of its variance.
class IParticleSetting : public virtual IDestroy {
public:
    virtual const CreateParticleFunc& createParticleFunc() = 0;
    virtual ParticleClass displayObjectClass() = 0;
    virtual IParticleSetting* setCreateParticleFunc(CreateParticleFunc factory, ParticleClass displayObjectClass) = 0;
    /// The seconds of emission (NaN for no end), the seconds that a particle lives, and the particles a second.
    virtual IParticleSetting* setDuration(double duration = NaN, double decayDuration = 2.5, double density = 10) = 0;

    /// A position of NaN leaves that coordinate alone.
    virtual IParticleSetting* bornParticleAt(Properties values, Properties variance = {}) = 0;
    virtual IParticleSetting* setBornProperties(Properties values, Properties variance = {}) = 0;
    virtual IParticleSetting* decayParticleAt(Properties values, Properties variance = {}) = 0;
    virtual IParticleSetting* setDecayProperties(Properties values, Properties variance = {}) = 0;
    /// Anywhere in an area that is centred on the offset.
    virtual IParticleSetting* setBornInArea(double width, double height, double offsetX = 0, double offsetY = 0) = 0;
    virtual IParticleSetting* setDecayInArea(double width, double height, double offsetX = 0, double offsetY = 0) = 0;
};

} // namespace vantor
