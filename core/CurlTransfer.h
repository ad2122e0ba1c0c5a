#pragma once

#include <curl/curl.h>

// What every HTTP transfer of the game holds to: plain HTTP or HTTPS only (redirects too, at most
// five), certificates checked, and no signals from the resolver.
void SetSafeTransferOptions(CURL* easy);
