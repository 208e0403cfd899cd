/*
 * Describes how particles are made, for how long, and from which pose to which. Setters write into
 * one `Pose` for birth and one for decay, and the tween getters return references to their merged
 * maps, so a later setter call changes what such a reference shows. An emitter that has cached its
 * start and end values keeps those until it caches again.
 */
#pragma once

#include "vantor/game/particles/IParticleSetting.h"

namespace vantor {

/// The description of an emission, which several emitters can share.
class ParticleSetting : public virtual IParticleSetting {
public:
    /// Fills a missing factory and class in with fire-coloured quads.
    static inline bool isDebugMode = false;

    explicit ParticleSetting(CreateParticleFunc factory = {}, ParticleClass displayObjectClass = {},
                             double duration = NaN, double decayDuration = 2.5, double density = 10);

    // Not const, because in debug mode the first call may store a default.
    const CreateParticleFunc& createParticleFunc() override;
    ParticleClass displayObjectClass() override;
    double duration() const { return _duration; }
    double decayDuration() const { return _decayDuration; }
    double density() const { return _density; }
    /// The positions together with the properties; the origin when there are neither.
    const Properties& tweenFrom() const { return _born.values; }
    // Unlike the values, a variance has no default and may be empty.
    const Properties& tweenFromVariance() const { return _born.variance; }
    const Properties& tweenTo() const { return _decay.values; }
    const Properties& tweenToVariance() const { return _decay.variance; }

    ParticleSetting* setCreateParticleFunc(CreateParticleFunc factory, ParticleClass displayObjectClass) override;
    // Arguments left out return to these defaults and don't keep their former values:
    // `setDuration(3)` also sets the decay duration to 2.5 and the density to 10.
    ParticleSetting* setDuration(double duration = NaN, double decayDuration = 2.5, double density = 10) override;
    ParticleSetting* bornParticleAt(Properties values, Properties variance = {}) override;
    ParticleSetting* setBornProperties(Properties values, Properties variance = {}) override;
    ParticleSetting* decayParticleAt(Properties values, Properties variance = {}) override;
    ParticleSetting* setDecayProperties(Properties values, Properties variance = {}) override;
    // Shares its storage with `bornParticleAt`, so each replaces what the other has set.
    ParticleSetting* setBornInArea(double width, double height, double offsetX = 0, double offsetY = 0) override;
    ParticleSetting* setDecayInArea(double width, double height, double offsetX = 0, double offsetY = 0) override;
    /// Particles stay where they are born.
    ParticleSetting* decayParticleStatic() { return decayParticleAt({{"x", NaN}, {"y", NaN}}); }
    ParticleSetting* decayParticleToCenter(bool /*shouldBornInside*/) { return decayParticleAt({{"x", 0}, {"y", 0}}); }

    /// Drops the factory.
    bool destroy(bool validateDispose = false) override;

private:
    /// One end of a particle's life.
    class Pose {
    public:
        // Merges at once, so that an untouched pose already has the origin as its value.
        Pose() { merge(); }

        void setPositions(Properties given, Properties givenVariance);
        void setProperties(Properties given, Properties givenVariance);
        void setArea(double width, double height, double offsetX, double offsetY);

        // Results of `merge`; a value written here directly is lost at the next setter call.
        Properties values;
        Properties variance;

    private:
        void merge();

        // The inputs as last given, kept apart so that setting one pair leaves the other alone.
        Properties _positions;
        Properties _positionVariance;
        Properties _properties;
        Properties _propertyVariance;
    };

    CreateParticleFunc _createParticleFunc;
    ParticleClass _displayObjectClass;
    Pose _born;
    Pose _decay;
    double _duration;
    double _decayDuration;
    double _density;
};

} // namespace vantor
