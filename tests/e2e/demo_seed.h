#pragma once

#include <QString>

namespace e2e {

// The demo database the suite makes on its first start in a fresh home, made once per test run
// and day: the first run that asks for it makes it (the others wait), with the same call and the
// same options the suite makes it with, in a folder of the build. Gives that folder, laid out as
// the suite's data folder of a fresh home after the demo was made.
QString demoMadeToday();

// Copies the demo made today into a data folder (the suite's data folder of a fresh home), so that
// the suite finds its demo database there and does not build it again.
void putDemoInPlace(const QString& dataFolder);

// Puts the database of the demo made today in place of the one in a data folder a run of the suite
// used, leaving the other files of that folder (those the run wrote) as they are.
void putFreshDemoDatabaseInPlace(const QString& dataFolder);

}  // namespace e2e
