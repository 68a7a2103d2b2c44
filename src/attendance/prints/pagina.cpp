/*
 * Sends the lines of a run to its output and breaks them into pages. Stampa_Riga counts down s.Cr
 * and, when no row is left, calls Stampa_Intestazione, which prints the headings and sets Cr again
 * from the page size. The state `s` carries the rows left, the page number and the mark of the
 * first page from one call to the next, so one run must keep using the same state.
 */
#include "attendance/prints/pagina.h"

#include "output/dispositivo.h"
#include "output/impaginazione.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "shell/messaggi.h"

namespace attendance::prints {

void Uscita_Dispositivo::Riga(const QString& riga) {
  const output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
  output::Scrive_Riga_Dispositivo(ambiente_, d.Separatore, riga);
}

void Uscita_Dispositivo::Nuova_Pagina() {
  output::Nuova_Pagina_Dispositivo(ambiente_);
}

void Uscita_Dispositivo::Carattere(const QString& tipo) {
  output::Imposta_Font_Stampante(ambiente_, tipo);
}

bool Uscita_Dispositivo::Stampante() const {
  return output::dispositivo(ambiente_).Tipo_Dispositivo == output::Dispositivo_Stampante;
}

int Uscita_Dispositivo::Righe_Pagina() const {
  return output::dispositivo(ambiente_).Righe_Pagina;
}

std::array<int, 2> Uscita_Dispositivo::Margini() const {
  return output::dispositivo(ambiente_).Margini;
}

void Mostra_Errore_Pagina(platform::Ambiente& ambiente, const QString& nome, const std::exception& e) {
  // Only a platform::Errore has a number of its own; any other exception is shown under
  // Errore_Interno with its what() text.
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  ambiente.host().messageBox(
      QStringLiteral("Si è verificato un errore nella Sub ") + nome +
          QStringLiteral(". L'elaboraz.ne riprende dal campo successivo:") + shell::ACapo +
          shell::Str(errore != nullptr ? errore->numero() : shell::Errore_Interno) + QLatin1Char('-') +
          (errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what())),
      platform::mb::Critical);
}

void Output_Riga(Uscita_Stampa& uscita, const QString& riga) {
  uscita.Riga(riga);
}

void Stampa_Intestazione(platform::Ambiente& ambiente, Stato_Stampa& s, Uscita_Stampa& uscita) {
  const QString nome = QStringLiteral("Stampa_Intestazione");
  auto passo = [&](auto&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      Mostra_Errore_Pagina(ambiente, nome, e);
    }
  };
  std::array<QString, 11>& r = s.Righe_Intestazione;
  passo([&] {
    if (r[2].isEmpty()) return;
    ++s.npag;
    output::Numera_Foglio(r[2], s.npag);
  });
  // Every page after the first of the run starts on the device's next page, whatever the device.
  passo([&] {
    if (s.Primst == 1)
      uscita.Nuova_Pagina();
    else
      s.Primst = 1;
  });
  // Read outside the trapped steps, so a failure here goes to the caller.
  const std::array<int, 2> margini = uscita.Margini();
  passo([&] {
    for (int i = 0; i < margini[0]; ++i) Output_Riga(uscita, QString());
  });
  int contate = 0;
  passo([&] {
    for (int i = 1; i <= 7; ++i) {
      if (r[i].isEmpty()) continue;
      Output_Riga(uscita, r[i]);
      ++contate;
    }
  });
  passo([&] { Output_Riga(uscita, r[5]); });
  passo([&] { s.Cr = uscita.Righe_Pagina() - contate - margini[0] - margini[1] - 4; });
}

void Stampa_Riga(platform::Ambiente& ambiente, Stato_Stampa& s, Uscita_Stampa& uscita, int Sce_St,
                 const QString& riga) {
  const QString nome = QStringLiteral("Stampa_Riga");
  // A Cr of 50 lets 50 lines through, the last one bringing it to 0; the next makes it -1 and
  // opens a page. Starting a run with Cr at 0 therefore opens the first page.
  --s.Cr;
  if (s.Cr < 0) {
    try {
      if (uscita.Stampante())
        uscita.Carattere(Sce_St == Riepilogo_Mensile || Sce_St == Note_Rettifiche ? QStringLiteral("c")
                                                                                  : QStringLiteral("n"));
    } catch (const std::exception& e) {
      Mostra_Errore_Pagina(ambiente, nome, e);
    }
    Stampa_Intestazione(ambiente, s, uscita);
    // The heading has just set Cr anew, so the line about to be printed must be taken off again.
    --s.Cr;
  }
  try {
    Output_Riga(uscita, riga);
  } catch (const std::exception& e) {
    Mostra_Errore_Pagina(ambiente, nome, e);
  }
}

}  // namespace attendance::prints
