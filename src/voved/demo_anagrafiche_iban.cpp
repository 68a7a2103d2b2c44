/*
 * Adds a small set of employees, creditors and debtors whose bank data cover the cases of the IBAN
 * batch: complete codes, missing codes, an account number with separators and parts already
 * computed. It does nothing unless the utility tools are switched on in the options. Bank data and
 * names are fixed in two tables, and only the employees' birth dates are drawn, from a generator
 * of this area's own.
 */
#include "voved/demo_aree.h"
#include "voved/demo_persone.h"

#include <QDate>

namespace voved::demo {

namespace {

// Picks this area's generator in c.flusso. Another number would give the employees other birth
// dates.
constexpr std::uint64_t Flusso_Anagrafiche_Iban = 467;

// A missing part is stored as Null and not as empty text. The bytes are read as Latin-1, which
// suits the plain ASCII codes here; an accented letter in UTF-8 would turn into two characters.
QVariant testoIban(const char* valore) {
  return valore != nullptr ? QVariant(QString::fromLatin1(valore)) : QVariant();
}

}  // namespace

void generaAnagraficheIban(Contesto& c) {
  // Leaves before the generator is created, so without the option there are neither rows nor
  // draws.
  if (!c.opzioni.strumentiUtilita) return;
  Casuale x = c.flusso(Flusso_Anagrafiche_Iban);

  // Employees paid into an account with the two-digit payment codes that the IBAN batch takes: two
  // without IBAN parts (one of them with separators in its account number), one already computed,
  // and one without bank codes.
  const struct {
    const char* id;
    const char* cognome;
    const char* nome;
    // Only the first character is used, so the text must not be empty.
    const char* sesso;
    const char* modo;
    const char* abi;
    const char* cab;
    // Kept as typed, with no padding or clean-up: "123456" is shorter than the 12 characters an
    // Italian IBAN gives to the account, and "12.3,45" contains separators.
    const char* conto;
    const char* paese;
    const char* controllo;
    // The fields are all of the same pointer type, so swapped values would compile. In IBAN order,
    // "005303" reads IT, 71, M, 07601, 03000, 000012345678, which makes 27 characters.
    const char* cin;
  } dipendenti[] = {
      {"005301", "BANCARI", "ANNA", "F", "01", "05428", "11101", "123456", nullptr, nullptr, nullptr},
      {"005302", "BANCARI", "BRUNO", "M", "01", "03069", "03200", "12.3,45", nullptr, nullptr, nullptr},
      {"005303", "BANCARI", "CARLA", "F", "02", "07601", "03000", "000012345678", "IT", "71", "M"},
      {"005304", "BANCARI", "DARIO", "M", "01", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  for (const auto& d : dipendenti) {
    // Year and month are drawn in statements of their own because C++ does not fix the order in
    // which arguments are evaluated. Drawn inside the QDate call, the same stream could give
    // different dates with another compiler.
    const int annoNascita = 1970 + x.intero(0, 25);
    const int meseNascita = x.intero(1, 12);
    // The day stops at 28, so the date exists in any month, February included.
    const Persona p =
        personaFissa(QString::fromLatin1(d.cognome), QString::fromLatin1(d.nome), QLatin1Char(d.sesso[0]),
                     QDate(annoNascita, meseNascita, x.intero(1, 28)), comuneDemo("0001"));
    // The list type is spelled out because a bare braced list cannot stand to the left of +, which
    // appends the columns built from the person. The new ids are not added to c.dipendenti or
    // c.personale here.
    c.inserisci(
        QStringLiteral("tb_cnl_dip"),
        QList<QPair<QString, QVariant>>{{QStringLiteral("fs_dip_id"), QString::fromLatin1(d.id)},
                                        {QStringLiteral("fs_dip_cogn"), p.cognome},
                                        {QStringLiteral("fs_dip_nome"), p.nome},
                                        {QStringLiteral("fs_dip_doc_ata"), "A"},
                                        {QStringLiteral("fs_dip_estr_amm"), "N"},
                                        {QStringLiteral("fs_dip_sosp"), "0"},
                                        {QStringLiteral("fs_dip_mod_pag"), QString::fromLatin1(d.modo)},
                                        {QStringLiteral("fs_dip_banca"), testoIban(d.abi)},
                                        {QStringLiteral("fs_dip_age_cod_id"), testoIban(d.cab)},
                                        {QStringLiteral("fs_dip_num_c_c"), testoIban(d.conto)},
                                        {QStringLiteral("fs_dip_ib_copa"), testoIban(d.paese)},
                                        {QStringLiteral("fs_dip_ib_c1"), testoIban(d.controllo)},
                                        {QStringLiteral("fs_dip_ib_c2"), testoIban(d.cin)}} +
            anagraficaDipendente(p));
  }

  // Creditors and debtors paid by transfer ("0001" bank, "0002" post office) with and without bank
  // codes, one already computed, and one paid otherwise.
  const struct {
    const char* id;
    const char* tipo;
    const char* ragione;
    // Four digits here, against two in the employees' table: "0001" and "01" are codes of
    // different tables. "IB0005" has full bank codes but "0003", so the payment code alone sets it
    // apart.
    const char* codice;
    const char* abi;
    const char* cab;
    const char* conto;
    const char* paese;
    const char* controllo;
    const char* cin;
  } fornitori[] = {
      {"IB0001", "C", "CARTOLERIA DEL CORSO S.N.C.", "0001", "05428", "11101", "123456", nullptr, nullptr, nullptr},
      {"IB0002", "D", "ASSOCIAZIONE GENITORI", "0002", "07601", "03000", "000012345678", nullptr, nullptr, nullptr},
      {"IB0003", "C", "TIPOGRAFIA UMBRA S.R.L.", "0001", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
      {"IB0004", "C", "LIBRERIA SCOLASTICA S.A.S.", "0002", "07601", "03000", "000012345678", "IT", "71", "M"},
      {"IB0005", "C", "TRASPORTI TRASIMENO", "0003", "03069", "03200", "000000004711", nullptr, nullptr, nullptr},
  };
  // Nothing is drawn for these rows, so they are the same in each run with the option on.
  for (const auto& f : fornitori)
    c.inserisci(QStringLiteral("tb_mag_fornit"), {{QStringLiteral("fs_fornit_id"), QString::fromLatin1(f.id)},
                                                  {QStringLiteral("fs_fornit_tipo"), QString::fromLatin1(f.tipo)},
                                                  {QStringLiteral("fs_fornit_ragsoc"), QString::fromLatin1(f.ragione)},
                                                  {QStringLiteral("fs_fornit_codpag"), QString::fromLatin1(f.codice)},
                                                  {QStringLiteral("fs_fornit_abi"), testoIban(f.abi)},
                                                  {QStringLiteral("fs_fornit_cab"), testoIban(f.cab)},
                                                  {QStringLiteral("fs_fornit_nccb"), testoIban(f.conto)},
                                                  {QStringLiteral("fs_fornit_paese"), testoIban(f.paese)},
                                                  {QStringLiteral("fs_fornit_cin1"), testoIban(f.controllo)},
                                                  {QStringLiteral("fs_fornit_cin2"), testoIban(f.cin)}});
}

}  // namespace voved::demo
