#pragma once

#include "cadenzo/Prelude.h"

namespace cadenzo {

class SoundSpectrum;

class ISoundSpectrumListener : public virtual Object {
public:
    /// One band's value at one step.
    virtual void onSampleDetected(uint32_t timeIndex, double timeElapse, uint32_t band, double energy,
                                  double filteredEnergy, double avgEnergy) = 0;
    /// The whole song has been reported.
    virtual void onCompleteDetection(SoundSpectrum* spectrum) = 0;
    /// The player has closed the alert of a failure.
    virtual void onFailureDetection(SoundSpectrum* spectrum) = 0;
};

} // namespace cadenzo
