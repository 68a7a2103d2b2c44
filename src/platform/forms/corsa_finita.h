#pragma once

namespace platform {

// Thrown where the run of a window cannot go on and the person has already been told why (the
// printer of a print went away in the middle of it): the run ends there, and none of its handlers
// reports it again or asks anything more. It is no error, so no handler of the run catches it: the
// form's dispatch of the event that started the run ends it, unheard.
struct Corsa_Finita {};

}  // namespace platform
