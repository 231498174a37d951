#pragma once

// What the data-file locator asks of the program when data is missing: the missing-data
// dialog, the pause after it, and keeping a new data folder for good.

#include "core/storydata/DataFileLocator.h"

namespace tandle {

class TandleApp;

class ReaderDataHandler final : public MissingDataHandler
{
public:
    explicit ReaderDataHandler(TandleApp& app) : m_app(app) {}

    NoDataAnswer showNoData(NoDataQuestion question, const std::string& missingFile,
                            std::string& dataDir) override;
    void waitAboutASecond() override;
    void keepDataFolder(const std::string& dataDir) override;

private:
    TandleApp& m_app;
};

} // namespace tandle
