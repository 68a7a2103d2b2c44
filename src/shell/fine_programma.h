#pragma once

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

}  // namespace shell
