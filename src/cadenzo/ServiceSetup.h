#pragma once

// The steps of the start that set the online services up. None of them waits for the network, and a service whose
// address is not set stays silent.
namespace cadenzo {

/// Events are held until the analytics are activated.
void setUpAnalytics();
/// The networks are made ready, but no advert is ever asked for.
void setUpAdverts();
void setUpShareLinks();
/// Sharing, rating and the promotion of other games. It needs the theme and the dialog template.
void setUpSocial();

} // namespace cadenzo
