#pragma once

// Recording a finished session: the tracking log first, the account's pending file
// (PendingLog.h) when the log can't take it.

#include "core/common/Clock.h"
#include "core/common/Random.h"
#include "core/common/UserMessages.h"

#include <string>
#include <string_view>

namespace tandle {

// Records a session at shutdown: rounds of up to six attempts with a pause of 0.3 to 1.3
// seconds after each failed one, then the question "Do you want to try again?", until an
// attempt succeeds or the answer is No. A written entry is looked for again after a short
// pause and written again if another PC's save removed it (an archive that took it keeps it).
// Once the entry is in the log, the sessions pending in the account's file are added too; a
// session that could not be written (the answer No) is kept there. True when the entry was
// written.
bool recordSession(const std::string& appDir, const std::string& pendingPath,
                   std::string_view entry, std::string_view name, UserMessages& messages,
                   Clock& clock, RandomSource& random);

} // namespace tandle
