#pragma once

#include <exception>

namespace shell {

// The program must end: thrown by the procedures whose failure ends the program, after they have
// told the person why. The program's entry point turns it into the end of the program. It is not a
// std::exception, so the traps of the procedures that report an error and go on never catch it.
class Fine_Programma {
 public:
  explicit Fine_Programma(int codiceUscita = 1) : codiceUscita_(codiceUscita) {}
  int codiceUscita() const { return codiceUscita_; }

 private:
  int codiceUscita_;
};

// True when `errore` is a Fine_Programma: the person has been told why. Outside the start-up it
// ends only the action that threw it (a window's button, a key): the other windows keep their work.
inline bool E_Fine_Programma(const std::exception_ptr& errore) {
  if (!errore) return false;
  try {
    std::rethrow_exception(errore);
  } catch (const Fine_Programma&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace shell
