/*
 * Pure helpers that turn the raw fields of an inventory record into the values and texts a print
 * shows. An amount is first brought to euro according to its date, then VAT is added, and the
 * result can be tested against a selection sign. Codes become descriptions through constant
 * tables. Nothing here keeps state, so calls may come in any order.
 */
#include "inventory/valori.h"

#include "shell/date.h"

#include <array>

namespace inventory {

namespace {

struct Causale {
  int codice;
  const char* carico;
  const char* scarico;
};

constexpr std::array<Causale, 10> kCausali = {{
    {10, "10-Acquisto Competenza", "10-Vendita Competenza"},
    {20, "20-Acqusto Residui", "20-Vendita Residui"},
    {30, "30-Prodotti Lavorazione", "30-Impiego di Dotazione"},
    {40, "40-Passaggi da Altri Uffici stessa Amm.ne", "40-Passaggi da Altri Uffici stessa Amm.ne"},
    {41, "41-Passaggi da Altri Uffici altra Amm.ne", "41-Passaggi da Altri Uffici altra Amm.ne"},
    {50, "50-Sopravvenienza", "50-Insussistenza"},
    {51, "51-Rettificazioni", "51-Rettificazioni"},
    {52, "52-Rivalutazioni", "52-Svalutazioni"},
    {53, "53-Donazioni", "53-Cessione Gratuita autorizzata"},
    {54, "54-Altre Cause", "54-Altre Cause"},
}};

// The position is the id less one, so reordering the entries would change what an id means.
constexpr std::array<const char*, 3> kTabelleRivalutazione = {
    "a)-Mobilio Materiali Tecnici", "b)-Macchne da scrivere, calcolo", "c)-Materiale Informatico"};

constexpr int kRigheCategoria = 20;

}  // namespace

// Text order equals date order only because the year comes first; "20011231" itself still counts
// as lire.
bool Importo_In_Lire(const QString& data) {
  return !(shell::RovesciaData(data) > QStringLiteral("20011231"));
}

// Conversion precedes VAT: 1936.27 dated 31/12/2001 with rate 20 gives Val_N 1 and Val_T 1.2. A
// rate that is not numeric leaves both equal.
Valore_Bene Calcola_Valore(double importo, const QString& dataRiferimento, const QVariant& iva) {
  Valore_Bene v;
  v.Val_N = Importo_In_Lire(dataRiferimento) ? importo / Lire_Per_Euro : importo;
  v.Val_T = v.Val_N;
  if (!iva.isNull()) {
    bool ok = false;
    const double aliquota = iva.toDouble(&ok);
    if (ok && aliquota != 0) v.Val_T = v.Val_N + v.Val_N * aliquota / 100;
  }
  return v;
}

// The order of the characters matters: ">=" matches no test, so it filters nothing.
bool Valore_Selezionato(const QString& Segno, double valore, double riferimento) {
  if (Segno == QLatin1String("=")) return valore == riferimento;
  if (Segno == QLatin1String("<")) return valore < riferimento;
  if (Segno == QLatin1String(">")) return valore > riferimento;
  if (Segno == QLatin1String("<>")) return valore != riferimento;
  if (Segno == QLatin1String("=>")) return valore >= riferimento;
  if (Segno == QLatin1String("=<")) return valore <= riferimento;
  return true;
}

// Parsing goes through text, so " 52 " gives 52 while "52,5" gives 0.
int Codice_Causale(const QVariant& codice) {
  if (codice.isNull()) return 0;
  bool ok = false;
  const int numero = codice.toString().trimmed().toInt(&ok);
  return ok ? numero : 0;
}

void Leggi_Id_Causale(int Tp, int id, QString& Descr) {
  for (const Causale& c : kCausali) {
    if (c.codice == id) {
      Descr = QString::fromUtf8(Tp == 1 ? c.carico : c.scarico);
      return;
    }
  }
  // The 0 that Codice_Causale gives for an unusable code ends here as "0".
  Descr = QString::number(id);
}

void Leggi_Id_Tab_Riv(int /*Tp*/, int id, QString& Descr) {
  if (id >= 1 && id <= static_cast<int>(kTabelleRivalutazione.size()))
    Descr = QString::fromUtf8(kTabelleRivalutazione[static_cast<std::size_t>(id - 1)]);
}

int Riga_Categoria(const QStringList& righe, const QString& idCategoria) {
  if (idCategoria.isEmpty()) return 1;
  for (int riga = 1; riga <= kRigheCategoria && riga < righe.size(); ++riga) {
    const QString& testo = righe.at(riga);
    const qsizetype trattino = testo.indexOf(QLatin1Char('-'));
    if ((trattino < 0 ? testo : testo.left(trattino)) == idCategoria) return riga;
  }
  // Row 20 therefore mixes its own category with the unmatched ones.
  return kRigheCategoria;
}

// For example, 7 becomes "007-" and 1234 becomes "234-".
QString Testo_Ubicazione(int id, const QString& descrizione) {
  return QString::number(id).rightJustified(3, QLatin1Char('0')).right(3) + QLatin1Char('-') + descrizione;
}

}  // namespace inventory
