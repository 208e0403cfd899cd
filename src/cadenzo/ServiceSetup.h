#pragma once

// The steps of the start that set the online services up. None of them waits for the network, and a service whose
// address is not set stays silent.
namespace cadenzo {

/// Events are held until the analytics are activated.
void setUpAnalytics();
/// The networks are made ready; `refuseAdverts` sees to it that no advert is ever asked for.
void setUpAdverts();
void refuseAdverts();
void setUpShareLinks();
/// The colours and scales of the Facebook controls, which need the theme.
void styleFacebookControls();
/// The skins of the rows of the Facebook lists, which the game never shows.
void nameFacebookListStyles();
/// Sharing, rating, the reminder to rate and the promotion of other games. It needs the dialog template.
void setUpSocial();

} // namespace cadenzo
