/*
 * Builds the program's services on Qt: the constructor sets up each member, and services() hands
 * out pointers to them plus two small functions, so every Services value points into this one
 * object.
 */
#include "ui/app/QtServices.h"

#include "platform/QtTextMeasure.h"

#include <chrono>
#include <cstdlib>

namespace tandle {

// With a null clock the object's own QtClock serves; the random source is seeded once from the
// system clock's count.
QtServices::QtServices(const QString& audioModule, Clock* clock, const QString& helpFolder)
    : m_clockInUse(clock ? clock : &m_clock),
      m_random(static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count())),
      m_click(audioModule), m_words(audioModule), m_help(helpFolder)
{
}

Services QtServices::services()
{
    Services s;
    s.messages = &m_messages;
    s.clock = m_clockInUse;
    s.random = &m_random;
    s.clickPlayer = &m_click;
    s.wordPlayer = &m_words;
    s.help = &m_help;
    s.fontIsAvailable = [](const std::string& name) { return tandle::fontIsAvailable(name); };
    s.endProgram = [](int status) { std::exit(status); };
    return s;
}

} // namespace tandle
