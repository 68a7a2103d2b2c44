// Saved definitions of the student report: the list, the save of the window's state and the exit.

#include "output/definizioni.h"
#include "platform/ambiente/ambiente.h"
#include "prints/students/definizioni_alunni.h"
#include "prints/students/qvalstal.h"
#include "shell/globali.h"
#include "shell/messaggi.h"

namespace prints::students {

void QVALSTAL::Riempi_Stampa_Sel() {
  output::Riempi_Lista_Stampe_Salvate(Stampa_Sel, Arrays.Stampe_Salvate);
}

void QVALSTAL::Verifica_Stampa_Corrente(int& Annullato) {
  Annullato = 0;
  try {
    Archivio = shell::File_Ini_Condiviso(ambiente_);
    Paragrafo = Sezione_Selezioni(Modo_Esecuzione);
    const QString barra = QStringLiteral("|");
    QString definizione = barra + Intesta_Stampa.text() + barra;
    int modo = 0;
    for (std::size_t k = 0; k < 5; ++k) {
      const QString& campi = Arrays.Campi_In_Stampa[k];
      if (!campi.trimmed().isEmpty()) {
        definizione += campi;
        modo = 1;
      }
      definizione += barra;
    }
    definizione += QString::number(Riga_Sep.value()) + barra;
    output::Verifica_Stampa_esistente(ambiente_, Annullato, modo, definizione, Archivio, Paragrafo);
    if (Annullato == 1) Intesta_Stampa.setFocus();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_Fine"), e);
  }
}

void QVALSTAL::tastoSalvaStampa() {
  try {
    if (Intesta_Stampa.text().trimmed().isEmpty()) return;
    int Annullato = 0;
    Verifica_Stampa_Corrente(Annullato);
    if (Annullato == 1) return;
    if (estensioni_.leggi_Parametri_Area) {
      estensioni_.leggi_Parametri_Area(*this);
      // What the file does not hold keeps the width the load gave it.
      for (int k = 0; k < 5; ++k)
        if (!Lunghezza_Accettata(k, Arrays.Lunghezze_Campi_Aree[std::size_t(k)]))
          Arrays.Lunghezze_Campi_Aree[std::size_t(k)] = Lunghezze_Predefinite()[std::size_t(k)];
    }
    Riempi_Stampa_Sel();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Salva_Stampa"), e);
  }
}

void QVALSTAL::scegliStampa() {
  if (Arrays.Caricamento_In_Corso == 1 || !estensioni_.Passa_A_Form_La_Selezione) return;
  try {
    estensioni_.Passa_A_Form_La_Selezione(*this, Stampa_Sel.listIndex());
  } catch (const std::exception& e) {
    Arrays.Caricamento_In_Corso = 0;
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Stampa_Sel"), e);
  }
}

void QVALSTAL::tastoFine() {
  int Annullato = 0;
  if (!Intesta_Stampa.text().trimmed().isEmpty()) Verifica_Stampa_Corrente(Annullato);
  if (Annullato != 1) unload();
}

}  // namespace prints::students
