/*
 * Shows the three INPS positions of one employee in 24 boxes and passes them back to the scan that
 * opened the dialog. Each box is numbered 20 * position + field, so a single index tells the
 * handlers both row and column. Loading copies `Elenco_Righe` into the boxes, leaving a box tidies
 * its text, and only Ok writes the cells back.
 */
#include "returns/m770/inps_x770.h"

#include "returns/m770/scansione_770.h"
#include "shell/tasti.h"

namespace returns::m770 {

namespace {

const char* const kCornici[3] = {"Competenze liquidate sulla posizione INPS Competenze Principali",
                                 "Competenze liquidate sulla posizione INPS Competenze Accessorie",
                                 "Altre competenze Ordinarie"};
const char* const kColonne[9] = {"",
                                 "Matricola Azienda",
                                 "Ente p. (INPS)",
                                 "Ente p. (Altro)",
                                 "Imponibile Prev.",
                                 "Imponibile IVS",
                                 "Carico Lavorat.",
                                 "Tutti Mesi",
                                 "No Emens"};
// Longest text by field; entry 0 is unused because fields count from 1. The 12 of field 8 must
// agree with the length to which `lascia` fills it.
constexpr int kLunghezze[9] = {0, 10, 1, 1, 10, 10, 10, 1, 12};
constexpr int kLarghezze[9] = {0, 10, 2, 2, 10, 10, 10, 2, 12};

}  // namespace

InpsX770::InpsX770(platform::Host& host, Scansione_770& scansione)
    : platform::Form(host, QStringLiteral("InpsX770"), QStringLiteral("Sezione 1 INPS Dipendente ")),
      s_(scansione) {
  CmdOK.onClick = [this] { ok(); };
  Cmd_Fine.onClick = [this] { fine(); };
}

// Runs as the initialiser of `cornici_`, before the two buttons exist, so it may touch only
// members declared above that one. The returned value serves just to give the member something to
// hold.
bool InpsX770::costruisciCornici() {
  for (int p = 0; p <= 2; ++p) {
    platform::Frame& cornice =
        Frame1.add(add<platform::Frame>({.name = QStringLiteral("Frame1"),
                                         .index = p,
                                         .caption = QString::fromUtf8(kCornici[p]),
                                         .grid = {.row = p, .column = 0, .columnSpan = 2}}));
    platform::Label& intestazione = Label1.add(add<platform::Label>(
        {.name = QStringLiteral("Label1"),
         .index = p,
         .frame = &cornice,
         .caption =
             QStringLiteral(" Matricola Azienda        Ente p. Imponibile Prev.  Imponibile IVS   Carico "
                            "Lavorat.       Tutti Mesi  No Emens"),
         .grid = {.row = 0, .column = 0, .columnSpan = 8}}));
    intestazione.setFixedPitch(true);
    for (int f = 1; f <= 8; ++f) {
      platform::TextBox& casella =
          Inps_0.add(add<platform::TextBox>({.name = QStringLiteral("Inps_0"),
                                             .index = 20 * p + f,
                                             .frame = &cornice,
                                             .hint = QString::fromUtf8(kColonne[f]),
                                             .grid = {.row = 2, .column = f - 1, .width = kLarghezze[f]}}));
      casella.setMaxLength(kLunghezze[f]);
      // Captured by value, since `p` and `f` are gone when the handler runs. Position 2, field 8
      // gives 48, and 48 % 20 gives the field back.
      const int indice = 20 * p + f;
      casella.onGotFocus = [&casella] { casella.selectAll(); };
      casella.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
      casella.onLostFocus = [this, indice] { lascia(indice); };
    }
    Label2.add(add<platform::Label>({.name = QStringLiteral("Label2"),
                                     .index = p,
                                     .frame = &cornice,
                                     .caption = QStringLiteral("1  2  3  4  5  6  7  8"),
                                     .grid = {.row = 1, .column = 0, .columnSpan = 8}}));
  }
  return true;
}

void InpsX770::onLoad() {
  setCaption(caption() + s_.Valore_Lista);
  for (int p = 0; p <= 2; ++p)
    for (int f = 1; f <= 8; ++f) Casella(p, f).setText(s_.Elenco_Righe[p][f]);
}

void InpsX770::lascia(int indice) {
  platform::TextBox& casella = Inps_0(indice);
  QString testo = casella.text().toUpper();
  // Field 8 is a string of twelve 0/1 flags. A short entry is completed with ones: "0011" becomes
  // "001111111111", and an empty box becomes twelve ones.
  if (indice % 20 == 8) {
    testo = (testo + QString(12, QLatin1Char('1'))).left(12);
    casella.setText(testo);
    for (const QChar c : testo)
      if (c != QLatin1Char('0') && c != QLatin1Char('1')) {
        // Another character sends the person back to the box, which already shows the completed
        // text.
        casella.setFocus();
        return;
      }
    return;
  }
  if (testo.isEmpty()) testo = QStringLiteral("0");
  casella.setText(testo);
}

void InpsX770::ok() {
  // All 24 cells are overwritten, edited or not; column 0 of each row stays as the scan left it.
  for (int p = 0; p <= 2; ++p)
    for (int f = 1; f <= 8; ++f) s_.Elenco_Righe[p][f] = Casella(p, f).text();
  unload();
}

void InpsX770::fine() {
  if (host().messageBox(QStringLiteral("Confermi l'abbandono del Lavoro ?"), platform::mb::YesNo,
                        QStringLiteral("Uscita da sezione Dati INPS")) == platform::mb::No) {
    // A refusal keeps the dialog open with the typed values and returns to the first box.
    Casella(0, 1).setFocus();
    return;
  }
  // Set before the window closes, so the code that opened the dialog finds the abandonment already
  // marked.
  s_.Modo_Chiamata = 99;
  unload();
}

}  // namespace returns::m770
