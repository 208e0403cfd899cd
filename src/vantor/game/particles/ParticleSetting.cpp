/*
 * Keeps what an emission needs: how to make a particle, its timing, and the two poses it moves
 * between. The born and decay setters hand their arguments to a `Pose`, which stores positions and
 * other properties apart and merges them after each change. Either half can therefore be replaced,
 * in any order, without losing the other, and the tween getters read a result that is already
 * merged.
 */
#include "vantor/game/particles/ParticleSetting.h"

#include "platform/display/Quad.h"
#include "vantor/game/NearlyOpaque.h"
#include "vantor/game/particles/ParticleEmitter.h"

namespace vantor {

// Replaces both maps, so a variance that is left out clears the one given before.
void ParticleSetting::Pose::setPositions(Properties given, Properties givenVariance) {
    _positions = std::move(given);
    _positionVariance = std::move(givenVariance);
    merge();
}

void ParticleSetting::Pose::setProperties(Properties given, Properties givenVariance) {
    _properties = std::move(given);
    _propertyVariance = std::move(givenVariance);
    // Only an alpha of exactly 1 is changed; 0.5 or a missing alpha stays as given, and so does
    // the variance.
    if (const auto alpha = _properties.find("alpha"); alpha != _properties.end() && alpha->second == 1) {
        alpha->second = NEARLY_OPAQUE;
    }
    merge();
}

// Fills the same slot as `setPositions`, so the later of the two calls wins. With width 25 and
// offsetX 10, x becomes 10 + (25 >> 1) = 22, with a variance of 25.
void ParticleSetting::Pose::setArea(double width, double height, double offsetX, double offsetY) {
    setPositions({{"x", offsetX + (toInt32(width) >> 1)}, {"y", offsetY + (toInt32(height) >> 1)}},
                 {{"x", width}, {"y", height}});
}

void ParticleSetting::Pose::merge() {
    values = _properties;
    // `insert` keeps entries that are already there, so a name given in both maps takes its value
    // from the properties.
    values.insert(_positions.begin(), _positions.end());
    // The origin stands in only when both maps are empty: an alpha alone leaves x and y out of the
    // result.
    if (values.empty()) {
        values = {{"x", 0}, {"y", 0}};
    }
    variance = _propertyVariance;
    variance.insert(_positionVariance.begin(), _positionVariance.end());
}

ParticleSetting::ParticleSetting(CreateParticleFunc factory, ParticleClass displayObjectClass, double duration,
                                 double decayDuration, double density)
    : _createParticleFunc(std::move(factory)), _displayObjectClass(displayObjectClass), _duration(duration),
      _decayDuration(decayDuration), _density(density) {}

const CreateParticleFunc& ParticleSetting::createParticleFunc() {
    // The default is stored, so later calls return the same factory. Without debug mode an unset
    // factory comes back empty, and the caller has to expect that.
    if (!_createParticleFunc && isDebugMode) {
        _createParticleFunc = ParticleEmitter::buildFireFunc();
    }
    return _createParticleFunc;
}

ParticleClass ParticleSetting::displayObjectClass() {
    if (!_displayObjectClass && isDebugMode) {
        _displayObjectClass = ParticleClass::of<Quad>();
    }
    return _displayObjectClass;
}

ParticleSetting* ParticleSetting::setCreateParticleFunc(CreateParticleFunc factory, ParticleClass displayObjectClass) {
    _createParticleFunc = std::move(factory);
    _displayObjectClass = displayObjectClass;
    return this;
}

ParticleSetting* ParticleSetting::setDuration(double duration, double decayDuration, double density) {
    _duration = duration;
    _decayDuration = decayDuration;
    _density = density;
    return this;
}

ParticleSetting* ParticleSetting::bornParticleAt(Properties values, Properties variance) {
    _born.setPositions(std::move(values), std::move(variance));
    return this;
}

ParticleSetting* ParticleSetting::setBornProperties(Properties values, Properties variance) {
    _born.setProperties(std::move(values), std::move(variance));
    return this;
}

ParticleSetting* ParticleSetting::decayParticleAt(Properties values, Properties variance) {
    _decay.setPositions(std::move(values), std::move(variance));
    return this;
}

ParticleSetting* ParticleSetting::setDecayProperties(Properties values, Properties variance) {
    _decay.setProperties(std::move(values), std::move(variance));
    return this;
}

ParticleSetting* ParticleSetting::setBornInArea(double width, double height, double offsetX, double offsetY) {
    _born.setArea(width, height, offsetX, offsetY);
    return this;
}

ParticleSetting* ParticleSetting::setDecayInArea(double width, double height, double offsetX, double offsetY) {
    _decay.setArea(width, height, offsetX, offsetY);
    return this;
}

bool ParticleSetting::destroy(bool) {
    _createParticleFunc = nullptr;
    return true;
}

} // namespace vantor
