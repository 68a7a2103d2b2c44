/*
 * Supplies the built-in defaults for payroll prints and arrears as constant texts, along with two
 * section names obtained from the output module. The lists are built at their first call and
 * shared by reference afterwards, so callers can read them but not change them.
 */
#include "payroll/definizioni_stipendi.h"

#include "output/definizioni.h"
#include "output/lunghezze.h"

namespace payroll {

// The word passed here and in the function below must stay the same, so that selections and widths
// refer to the same group of prints.
QString Sezione_Selezioni_Retribuzioni() {
  return output::Sezione_Selezioni(QStringLiteral("RETRIBUZIONI"));
}

QString Sezione_Lunghezze_Retribuzioni() {
  return output::Sezione_Lunghezze(QStringLiteral("RETRIBUZIONI"));
}

// Each entry has one shape: a title, six selection fields and two closing flags, with a bar
// before, between and after them. Empty fields keep their bars, because dropping one would shift
// all that follows. The position in the list is the slot number, so a new entry belongs at the
// end.
const QStringList& Stampe_Predefinite_Stipendi() {
  static const QStringList stampe = {
      QStringLiteral("|TABELLA DI LIQUIDAZIONE PARTE GENERALE |00010607080911121314161718212523||||||1|0|"),
      QStringLiteral("|TABELLA DI LIQUIDAZIONE - RITENUTE CARICO DIPENDENTE (OP FG Add.Re "
                     "Add.Co)|0001|0412131621|000102||||1|0|"),
      QStringLiteral("|TABELLA DI LIQUIDAZIONE - RITENUTE CARICO DATORE DI LAVORO (INPS IRAP "
                     "OP)|000107|010213|00030407||||1|0|"),
      QStringLiteral("|TABELLA DI LIQUIDAZIONE PARZIALI - DETTAGLIO VOCI "
                     "RETRIBUTIVE|0001020305122613|||00010302|||1|0|"),
      QStringLiteral(
          "|TABELLA DI LIQUIDAZIONE PARZIALI - DETTAGLIO LIQUIDAZIONI|00010512261321|||070810121314|||1|0|"),
      QStringLiteral(
          "|TABELLA DI LIQUIDAZIONE PERIODI SERVIZIO LIQUIDATI|000103061112||||000102030506||1|0|"),
      QStringLiteral("|REGISTRO STIPENDI -  PARTE GENERALE |002903050607080911121314161718212523||||||1|1|"),
      QStringLiteral("|REGISTRO STIPENDI - RITENUTE CARICO DIPENDENTE (OP FG Add.Re "
                     "Add.Co)|0029|0412131621|000102||||1|1|"),
      QStringLiteral("|REGISTRO STIPENDI - RITENUTE CARICO DATORE DI LAVORO (INPS IRAP "
                     "OP)|002907|021301|00030407||||1|1|"),
      QStringLiteral(
          "|REGISTRO STIPENDI  PARZIALI - DETTAGLIO VOCI RETRIBUTIVE|0029020305122613|||00010302|||1|1|"),
      QStringLiteral(
          "|REGISTRO STIPENDI PARZIALI - DETTAGLIO LIQUIDAZIONI|00290512132126|||070810121314|||1|1|"),
      QStringLiteral("|REGISTRO STIPENDI PERIODI SERVIZIO LIQUIDATI|0029030607081112||||000102030506||1|1|"),
      QStringLiteral("|PROSPETTO RITENUTE MENSILI O.P. E FONDO CREDITO DA INVIARE "
                     "ALL'INPDAP|00013839|130412|000204||||0|0|"),
      QStringLiteral("|PROSPETTO RITENUTE E VOCI RETRIB. PER CONTROLLO CUD|002906|010007|000204|0001|||0|1|"),
      QStringLiteral(
          "|PROSPETTO RITENUTE E DETTAGLI TFR PER CONTROLLO CUD|002906|0313|000204|||0203040506181922|0|1|"),
      QStringLiteral("|TABELLA DI RISCONTRO MOD. M - COMPENSO LORDO (NETTO IRPEF "
                     "CONTRIBUTI)|00012321|0007041213162108|0002||||0|0|"),
      QStringLiteral("|TABELLA DI RISCONTRO MOD. M - ONERI CARICO AMM.NE IRAP ONERI "
                     "PREV.LI)|0001|020001071308|0004||||0|0|"),
  };
  return stampe;
}

// Index and section number differ after the first: section 2 is at index 1 and section 5 at index
// 4. An initializer with fewer than five strings would still compile and leave the last ones
// empty.
const std::array<QString, 5>& Lunghezze_Predefinite_Stipendi() {
  static const std::array<QString, 5> lunghezze = {
      QStringLiteral("04302004200203030303030302101010101005101010051010100230150810101010101010101600"),
      QStringLiteral("10060706070710041010"),
      QStringLiteral("201006101010102010051010101004"),
      QStringLiteral("03050220303010101010"),
      QStringLiteral("021010101005051515101010101010151504020205051010"),
  };
  return lunghezze;
}

// Index 0 corresponds to parameter 2, and index 3 to parameter 5. The last three strings each hold
// nine pieces of equal width without separators, 4 characters for the codes and 6 for the
// decimals; the first pieces are "K1", "022,92" and "029,63". Blanks and leading zeros therefore
// have to stay, the trailing blanks included.
const std::array<QString, 4>& Parametri_Arretrati_Predefiniti() {
  static const std::array<QString, 4> parametri = {
      QStringLiteral("0001003500150005003700060038000000000000"),
      QStringLiteral("K1  KC  K2  KD  KB  K4  K5  K6  K7  "),
      QStringLiteral("022,92023,51025,68029,36033,95033,64033,64036,51036,51"),
      QStringLiteral("029,63030,39033,19037,95043,88039,58039,58042,96042,96"),
  };
  return parametri;
}

}  // namespace payroll
