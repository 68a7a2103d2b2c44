#pragma once

#include "attendance/prints/stato_stampa.h"

#include <QString>

#include <array>

namespace platform {
class Ambiente;
}

// The line writer and page control of the attendance prints: every line goes to the output device
// of the run, every page the listings start begins with the heading lines in force.
namespace attendance::prints {

// Where the lines of a run go. The window's run uses the output device (Uscita_Dispositivo); the
// tests record the lines and the page starts.
class Uscita_Stampa {
 public:
  virtual ~Uscita_Stampa() = default;
  // One line, as built.
  virtual void Riga(const QString& riga) = 0;
  // A page start after the first: a new sheet on the printer, the next 66-record page on the
  // preview, nothing on a file.
  virtual void Nuova_Pagina() = 0;
  // The printer's character kind of a new page ("c" compressed, "n" normal); only on the printer.
  virtual void Carattere(const QString& tipo) = 0;
  virtual bool Stampante() const = 0;
  virtual int Righe_Pagina() const = 0;
  virtual std::array<int, 2> Margini() const = 0;
};

// The output device of src/output as the run's output.
class Uscita_Dispositivo : public Uscita_Stampa {
 public:
  explicit Uscita_Dispositivo(platform::Ambiente& ambiente) : ambiente_(ambiente) {}
  void Riga(const QString& riga) override;
  void Nuova_Pagina() override;
  void Carattere(const QString& tipo) override;
  bool Stampante() const override;
  int Righe_Pagina() const override;
  std::array<int, 2> Margini() const override;

 private:
  platform::Ambiente& ambiente_;
};

// The print kinds (`Sce_St`).
enum Tipo_Stampa_Presenze : int {
  Fogli_Presenza = 0,
  Riepilogo_Mensile = 1,
  Timbrature_Per_Dipendente = 2,
  Timbrature_Per_Giorno = 3,
  Note_Rettifiche = 4,
};

// One line to the output (`Output_Riga`). Errors go to the caller.
void Output_Riga(Uscita_Stampa& uscita, const QString& riga);

// One line with page control (`Stampa_Riga`): when the page is full (Cr below 0 once decreased) a
// new page starts with the heading lines (the compressed font for the summary and the notes on the
// printer, the normal one otherwise). An error is shown naming Stampa_Riga and the line goes on
// with the next step.
void Stampa_Riga(platform::Ambiente& ambiente, Stato_Stampa& s, Uscita_Stampa& uscita, int Sce_St,
                 const QString& riga);

// Starts a page (`Stampa_Intestazione`): the page number into heading line 2, a new page after the
// first of the run, the top margin, heading lines 1 to 7 that are not empty, line 5 once more; sets
// Cr to the body lines of the page. Each step that fails is shown naming Stampa_Intestazione and the
// next one follows.
void Stampa_Intestazione(platform::Ambiente& ambiente, Stato_Stampa& s, Uscita_Stampa& uscita);

// The message of an error trapped by the page control: "Si è verificato un errore nella Sub " +
// name + ". L'elaboraz.ne riprende dal campo successivo:" LF CR number "-" description.
void Mostra_Errore_Pagina(platform::Ambiente& ambiente, const QString& nome, const std::exception& e);

}  // namespace attendance::prints
