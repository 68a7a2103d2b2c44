#include "prints/budget_documents/risolutore_bilancio.h"

#include "output/formatta.h"
#include "shell/messaggi.h"

#include <algorithm>

namespace prints::budget_documents {

namespace {

const QString Sub_Prepara_Riga_Risolutore = QStringLiteral("Prepara_Riga_Documenti");

bool codiceDiOrdine(int codice) { return (codice >= 1 && codice <= 9) || (codice >= 52 && codice <= 75); }

}  // namespace

Risolutore_Bilancio::Risolutore_Bilancio(platform::Ambiente& ambiente, Finestra_Documenti& finestra, Rami_Codici rami)
    : ambiente_(ambiente), finestra_(finestra), rami_(std::move(rami)) {}

void Risolutore_Bilancio::Azzera_Vettori_Documenti() {
  Vet_Calcolati.fill(0);
  Vet_Codici.fill(QString());
  ordRighe_.clear();
}

void Risolutore_Bilancio::Aggiungi_Riga_Log(const QString& riga) {
  // The list keeps its rows in text order without regard to letter case; equal rows in the order
  // they came.
  const auto dopo = std::upper_bound(ordRighe_.begin(), ordRighe_.end(), riga, [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  ordRighe_.insert(dopo, riga);
}

void Risolutore_Bilancio::Calcola_Gruppo(int riga) {
  if (riga < 0 || riga >= Righe_Codici) return;
  const Riga_Codici& descrizione = Codici_Documento_Bilancio()[std::size_t(riga)];
  if (descrizione.gruppo < 0 || Vet_Calcolati[std::size_t(descrizione.gruppo)] != 0) return;
  if (!descrizione.progresso.isEmpty()) finestra_.Pannello(descrizione.progresso);
  try {
    const Ramo_Riga& ramo = rami_[std::size_t(riga)];
    if (ramo.sorgenti) ramo.sorgenti();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, Sub_Prepara_Riga_Risolutore, e);
  }
  // A group whose sources failed is still computed: the run does not try it again.
  Vet_Calcolati[std::size_t(descrizione.gruppo)] = 1;
}

QString Numero_Ordine_Scelto(const QString& voce) {
  const qsizetype barra = voce.indexOf(QLatin1Char('|'));
  if (barra >= 0) return voce.left(barra);
  qsizetype i = 0;
  while (i < voce.size() && voce.at(i) == QLatin1Char(' ')) ++i;
  while (i < voce.size() && voce.at(i).isDigit()) ++i;
  return voce.left(i);
}

QString Risolutore_Bilancio::Prepara_Riga_Documenti(int codice, int larghezza, const QString& contesto) {
  // Repeat step: in a template that hands out the picked orders one by one, the k-th field of an
  // order code shows the k-th picked order, and fields beyond the last order are blank.
  if (Mandati_Per_Documento != 0 && codiceDiOrdine(codice)) {
    try {
      QString& conteggio = Vet_Codici[std::size_t(codice)];
      const int k = conteggio.toInt() + 1;
      conteggio = QString::number(k);
      if (k > Mandati_Per_Documento) return QString(std::max(0, larghezza), QLatin1Char(' '));
      const QStringList ordini = finestra_.Ordini_Scelti();
      const QString numero = k - 1 < ordini.size() ? Numero_Ordine_Scelto(ordini.at(k - 1)) : QString();
      finestra_.Leggi_Mandati(numero);
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, Sub_Prepara_Riga_Risolutore, e);
    }
  }

  const int riga = Riga_Del_Codice(codice);
  if (riga < 0) return {};
  Ramo_Riga& ramo = rami_[std::size_t(riga)];

  Calcola_Gruppo(riga);
  if (!ramo.valore) return {};

  try {
    std::optional<Valore_Campo> valore = ramo.valore(codice, larghezza, contesto);
    if (!valore) return {};
    if (!valore->formatta) return valore->testo;
    return output::FormattaStringa(ambiente_, valore->testo, valore->tipo, larghezza);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, Sub_Prepara_Riga_Risolutore, e);
    return {};
  }
}

}  // namespace prints::budget_documents
