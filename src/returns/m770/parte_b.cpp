/*
 * Walks a fixed table that ties the numbered fields of part B to fields of the CUD, reads each
 * value and appends those that hold something to the record text. The table's order matters: the
 * withholding, the gross tax and the deductions met on the way are kept in local totals, and field
 * 113, which comes after them, is compared with those totals and may be replaced before it is
 * appended. Findings gather in one text and are printed after the loop, under a heading taken from
 * the record itself.
 */
#include "returns/m770/parte_b.h"

#include "platform/errors/errore.h"
#include "platform/text/italian.h"
#include "platform/text/value.h"
#include "returns/m770/campi_record_g.h"
#include "returns/m770/scansione_770.h"
#include "returns/m770/stampa_770.h"
#include "shell/numeri.h"

#include <QVariant>

namespace returns::m770 {

namespace {

// One row ties an output number to a CUD field: `id` and `sub` find the value, `tipo` governs both
// its reading and its writing. {5, "0010", "0001", "VP"} reads field 0010, sub 0001, and writes it
// as DB001005.
struct Campo_B {
  int numero;
  const char* id;
  const char* sub;
  const char* tipo;
};

// Ascending by field number; several fields share one CUD field and so one value.
const Campo_B kCampiParteB[] = {
    {1, "0001", "0001", "VP"},   {2, "0002", "0001", "VP"},   {3, "0005", "0001", "N3"},
    {4, "0005", "0002", "N3"},   {5, "0010", "0001", "VP"},   {6, "0011", "0001", "VP"},
    {8, "0011", "0001", "VP"},   {10, "0012", "0002", "VP"},  {11, "0012", "0001", "VP"},
    {12, "0012", "0001", "VP"},  {13, "0015", "0001", "VP"},  {14, "0013", "0001", "VP"},
    {15, "0014", "0001", "VP"},  {17, "0015", "0002", "VP"},  {18, "0022", "0002", "VP"},
    {21, "0016", "0001", "VP"},  {22, "0017", "0001", "VP"},  {23, "0018", "0001", "VP"},
    {24, "0022", "0003", "VP"},  {25, "0022", "0005", "VP"},  {26, "0007", "0001", "VP"},
    {27, "0008", "0001", "VP"},  {28, "0009", "0001", "VP"},  {36, "0019", "0001", "VP"},
    {37, "0020", "0001", "VP"},  {38, "0021", "0001", "VP"},  {39, "0004", "0001", "VP"},
    {101, "0022", "0004", "VP"}, {102, "0030", "0001", "VP"}, {103, "0042", "0001", "VP"},
    {104, "0032", "0001", "VP"}, {105, "0033", "0001", "VP"}, {106, "0255", "0001", "VP"},
    {107, "0035", "0002", "VP"}, {108, "0024", "0001", "VP"}, {109, "0036", "0001", "VP"},
    {110, "0037", "0001", "VP"}, {111, "0043", "0001", "VP"}, {112, "0256", "0001", "VP"},
    {113, "0044", "0001", "VP"}, {114, "0006", "0001", "VP"}, {120, "0028", "0001", "VP"},
    {121, "0029", "0001", "VP"}, {122, "0003", "0002", "VP"}, {123, "0023", "0001", "VP"},
    {124, "0280", "0001", "VP"}, {125, "0081", "0001", "VP"}, {126, "0025", "0001", "VP"},
    {127, "0031", "0001", "VP"}, {129, "0027", "0001", "VP"}, {130, "0026", "0001", "VP"},
    {131, "0026", "0001", "VP"}, {132, "0034", "0001", "VP"}, {134, "0003", "0001", "CB"},
    {135, "0035", "0001", "CB"}, {136, "0067", "0001", "AN"}, {137, "0084", "0001", "VP"},
    {138, "0085", "0001", "VP"}, {201, "0038", "0001", "VP"}, {203, "0039", "0001", "VP"},
    {204, "0040", "0001", "VP"}, {205, "0041", "0001", "VP"}, {251, "0077", "0001", "VP"},
    {252, "0078", "0001", "VP"}, {253, "0079", "0001", "VP"}, {254, "0080", "0001", "CB"},
    {255, "0063", "0001", "VP"}, {301, "0069", "0001", "VP"}, {302, "0070", "0001", "VP"},
    {303, "0071", "0001", "VP"}, {304, "0072", "0001", "VP"}, {305, "0073", "0001", "VP"},
    {351, "0052", "0001", "VP"}, {352, "0053", "0001", "VP"}, {353, "0054", "0001", "VP"},
    {354, "0055", "0001", "VP"}, {356, "0052", "0001", "VP"}, {357, "0053", "0001", "VP"},
    {358, "0054", "0001", "VP"}, {359, "0055", "0001", "VP"}, {401, "0062", "0001", "VP"},
    {402, "0063", "0001", "VP"}, {403, "0109", "0001", "VP"}, {404, "0064", "0001", "VP"},
    {405, "0097", "0001", "VP"}, {406, "0065", "0001", "VP"}, {407, "0099", "0001", "VP"},
    {408, "0066", "0001", "VP"}, {409, "0101", "0001", "VP"}, {410, "0102", "0001", "VP"},
    {411, "0103", "0001", "VP"}, {412, "0104", "0001", "VP"}, {413, "0136", "0001", "VP"},
};

// A text that is no number throws, so the loop's catch reports the field by its number and leaves
// it out, instead of letting it count as 0 in a total.
double numeroParteB(const QString& valore) {
  const std::optional<double> n = platform::text::parseNumber(valore);
  if (!n) throw platform::Errore(platform::codici::TipoNonCorrispondente);
  return *n;
}

// The types for which 0 means "nothing to declare". CB and N3 are not among them, so a "0" of
// those types is still passed on for writing.
bool numerico(const QString& tipo) {
  return tipo == QLatin1String("VP") || tipo == QLatin1String("VN") || tipo == QLatin1String("NU");
}

}  // namespace

void Prepara_Record_G_Parte_B(platform::Ambiente& ambiente, Scansione_770& s, QString& Riga) {
  const QString nomeSub = QStringLiteral("Prepara_Record_G_Parte_B");
  Cud_Dipendente& cud = s.Cud;
  try {
    int salta = 0;
    // If this check itself fails, the error is shown under field number 0 and the fields are still
    // read: only `salta` equal to 1 leaves the function.
    Verifica_Se_Da_Trattare(ambiente, cud, 1, 1, 3, salta);
    if (salta == 1) return;
  } catch (const std::exception& e) {
    Mostra_Errore_Campo(ambiente, 0, nomeSub, e);
  }

  // These totals outlive the single pass of the loop, because field 113 needs amounts read in
  // earlier passes. A field that is empty leaves its total as it was.
  double ritenuta = 0;
  double impostaLorda = 0;
  double detrazioni = 0;
  QString controllo;
  for (const Campo_B& c : kCampiParteB) {
    try {
      const QString tipo = QString::fromLatin1(c.tipo);
      int nonTrovato = 0;
      QString valore;
      Leggi_Campo_Cud_Dipendente(ambiente, cud, tipo, nonTrovato, cud.Cod_Key2, cud.Cod_Modulo,
                                 QStringLiteral("0001"), QString::fromLatin1(c.id),
                                 QString::fromLatin1(c.sub), valore);
      // The checks come before the tests that skip empty values, so that a field 113 missing from
      // the CUD can still receive the computed total.
      if (s.Segnala_Err) {
        switch (c.numero) {
          case 5:
            if (!valore.isEmpty()) ritenuta = numeroParteB(valore);
            break;
          case 101:
            if (!valore.isEmpty()) impostaLorda = numeroParteB(valore);
            break;
          case 102:
          case 103:
          case 104:
          case 107:
          case 108:
            if (!valore.isEmpty()) detrazioni += numeroParteB(valore);
            break;
          case 113:
            // Deductions of 1000 and 250,50 against a field 113 of 1200 force it to 1250,5. When
            // the deductions add up to 0 the CUD's own total stays.
            if (detrazioni != 0) {
              const double cud113 = valore.isEmpty() ? 0 : numeroParteB(valore);
              // Both sides are rounded because a sum of binary fractions can differ from the same
              // amount read as text: 0.1 + 0.2 is not exactly 0.3.
              if (shell::Arrotonda_Due_Decimali(detrazioni) != shell::Arrotonda_Due_Decimali(cud113)) {
                valore = platform::text::valueToText(QVariant(detrazioni));
                // Without this reset, a total that the CUD did not have would be dropped by the
                // not-found test below.
                nonTrovato = 0;
                controllo +=
                    Riga_Controllo(QStringLiteral("Il campo 113(Tot.Detrazioni) è stato forzato a <") +
                                   valore + QStringLiteral("> Euro."));
              }
            }
            // Only reported, never corrected. A gross tax of 5000 with deductions of 1250,50 wants
            // a withholding of 3749,50.
            if (shell::Arrotonda_Due_Decimali(ritenuta) !=
                shell::Arrotonda_Due_Decimali(impostaLorda - detrazioni))
              controllo += Riga_Controllo(QStringLiteral(
                  "Il campo 101(Imp.Lorda)-(Tot.Detr) è diverso dal campo 5(Rit.Irpef). Controllare."));
            break;
          default: break;
        }
      }
      if (valore.isEmpty() || nonTrovato != 0) continue;
      if (numerico(tipo) && numeroParteB(valore) == 0) continue;
      if ((tipo == QLatin1String("AN") || tipo == QLatin1String("DA")) && valore.trimmed().isEmpty())
        continue;
      // The number is padded to three digits, so the code is always 8 characters: DB001005,
      // DB001101.
      Aggiungi_Campo_Non_Posizionale(
          ambiente, Riga, QStringLiteral("DB001%1").arg(c.numero, 3, 10, QLatin1Char('0')), valore, tipo);
    } catch (const std::exception& e) {
      Mostra_Errore_Campo(ambiente, c.numero, nomeSub, e);
    }
  }

  if (controllo.isEmpty()) return;
  try {
    if (!s.Operazioni.Stampa_Riga) return;
    // The heading needs no separate data: a field is 8 characters of code and 16 of value, so
    // 9-24, 33-48 and 57-72 are the values of the record's first three fields.
    s.Operazioni.Stampa_Riga(s.Br + QStringLiteral("<PARTE B DATI FISCALI>:") +
                             QString(16, QLatin1Char(' ')) + QStringLiteral("DIPENDENTE ") +
                             Caratteri(Riga, 9, 24) + QLatin1Char(' ') + Caratteri(Riga, 33, 48) +
                             QLatin1Char(' ') + Caratteri(Riga, 57, 72));
    // The messages are joined without separators and cut by position, so each starts a line of its
    // own only if `Riga_Controllo` returns multiples of 80 characters.
    for (qsizetype i = 0; i < controllo.size(); i += 80)
      s.Operazioni.Stampa_Riga(s.Br + controllo.mid(i, 80));
    s.Operazioni.Stampa_Riga(s.Riga_Chiusura);
  } catch (const std::exception& e) {
    // 414 is one above the last field number, which tells a printing error from a field's.
    Mostra_Errore_Campo(ambiente, 414, nomeSub, e);
  }
}

}  // namespace returns::m770
