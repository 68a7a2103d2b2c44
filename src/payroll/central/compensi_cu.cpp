/*
 * Answers lookups in a fixed table of compensations built into the program. The table is created
 * on first use and handed out by reference; the lookup walks it by position or code, joins the
 * entry's sub-lines into one text, then cuts that text back into pieces of equal width to pick one
 * by its first four characters. Results go into the caller's own strings, and one of these can
 * serve as input to a later call. A separate test recognises filler sub-lines, which the lookup
 * itself does not leave out.
 */
#include "payroll/central/compensi_cu.h"

#include <cmath>

namespace payroll::cedolino_unico {

// The list is built on the first call and is constant from then on, so references and pointers to
// its entries stay valid until the program ends.
const QList<Compenso_CU>& Tabella_Compensi_CU() {
  // The order counts: a position is the index plus one, so "1" finds A006 and "15" finds 0692, the
  // entry Primo_Compenso_Stipendi points to. An entry put in the middle shifts the positions after
  // it. A sub-line has to be exactly 35 characters, four of code, a blank and thirty of
  // description filled with blanks, because once joined the sub-lines are told apart by width
  // alone.
  static const QList<Compenso_CU> tabella{
      {QStringLiteral("A006"), QStringLiteral("A006 MIGLIORAMENTO OFFERTA FORMATIVA"),
       {QStringLiteral("0001 ART.88 C2-K FIS ALTRI COMPEN. "), QStringLiteral("0002 ART.33 FUNZIONI STRUMENT. POF "), QStringLiteral("0003 ART.88 C2-E FIS PREST.AGG. ATA"), QStringLiteral("0004 ART.09 MIS.INCENT.AREE A RISC."), QStringLiteral("0005 ART.34 FIS(88C2-F)COLLAB.conDS"), QStringLiteral("0006 ART.56 FIS(88C2-I)IND.SOS.DSGA"), QStringLiteral("0007 ART.88 C2-A FIS IMP PROF.FLES."), QStringLiteral("0008 ART.88 C2-B FIS ATT.AGG.INSEGN"), QStringLiteral("0009 ART.88 C2-C FIS CORSI RECUPERO"), QStringLiteral("000A ART.88 C2-D FIS ATT.AGG.NO INS"), QStringLiteral("000B ART.88 C2-G FIS IND.TURNI N.F."), QStringLiteral("000C ART.88 FIS IND.BI/TRILINGUISMO"), QStringLiteral("000D ART.88 C2-J FIS IND.DIR.DSGA  "), QStringLiteral("000E ART.88 C2-L FIS IMP.VAL.ALUNNI"), QStringLiteral("000F ART.89 COMP.LAV.STRAORD. DSGA "), QStringLiteral("000G BONUS VALOR.NE MERITO L.107/15")}},
      {QStringLiteral("A007"), QStringLiteral("A007 ORE ECCEDENTI                 "),
       {QStringLiteral("0001 ORE ECC.AVV.PRATICA SPORTIVA  "), QStringLiteral("0002 ORE ECC. X SOST.COLLEGHI ASS. "), QStringLiteral("0003 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"), QStringLiteral("0004 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"), QStringLiteral("0005 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX")}},
      {QStringLiteral("A008"), QStringLiteral("A008 SVOLGIMENTO DI ESAMI          "),
       {QStringLiteral("0001 ESAMI STATO SCUOLA SECONDARIA "), QStringLiteral("0002 ESAMI STATO ABILITAZ.NE ESERC."), QStringLiteral("0003 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"), QStringLiteral("0004 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"), QStringLiteral("0005 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX")}},
      {QStringLiteral("AA01"), QStringLiteral("AA01 STRAORDINARIO                 "),
       {QStringLiteral("ST01 STRAORDINARIO DIURNO          "), QStringLiteral("ST02 STRAORDIN. NOTTURNO O FESTIVO "), QStringLiteral("ST03 STRAORDIN. NOTTURNO O FESTIVO "), QStringLiteral("0004 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"), QStringLiteral("0005 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX")}},
      {QStringLiteral("AA02"), QStringLiteral("AA02 ACCESSORIO BASE A IMPORTI     "),
       {QStringLiteral("CA01 ACCESSORIO BASE A IMPORTI     "), QStringLiteral("0002 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"), QStringLiteral("0003 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"), QStringLiteral("0004 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"), QStringLiteral("0005 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX")}},
      {QStringLiteral("AA03"), QStringLiteral("AA03 F.U.A.                        "),
       {QStringLiteral("0087 IND.CENTRALINISTRI NON VEDENTI"), QStringLiteral("0088 PRODUTTIVITA'                 "), QStringLiteral("0089 TURNAZIONE                    "), QStringLiteral("CA01 F.U.A.                        "), QStringLiteral("0005 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX")}},
      {QStringLiteral("AA04"), QStringLiteral("AA04 COMPENSI VARI                 "),
       {QStringLiteral("00AE CCNL_SCUOLA_ART_86_PERS.UTILIZ"), QStringLiteral("0002 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"), QStringLiteral("0003 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"), QStringLiteral("0004 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"), QStringLiteral("0005 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX")}},
      {QStringLiteral("BB01"), QStringLiteral("BB01 ACCESSO. BASE CON QUOTA ESENTE"),
       {QStringLiteral("CA01 ACCESSO. BASE CON QUOTA ESENTE"), QStringLiteral("0002 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"), QStringLiteral("0003 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"), QStringLiteral("0004 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"), QStringLiteral("0005 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX")}},
      {QStringLiteral("CC01"), QStringLiteral("CC01 ACCESSORIO ESENTE PREV. FISC. "),
       {QStringLiteral("000N ESAMI STATO-QUA.B D.I.24-05-07"), QStringLiteral("CA01 ACCESSORIO ESENTE PREV..FISC. "), QStringLiteral("0003 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"), QStringLiteral("0004 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"), QStringLiteral("0005 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX")}},
      {QStringLiteral("DD01"), QStringLiteral("DD01 ACCESSORIO ESENTE PREV.LI     "),
       {QStringLiteral("0003 STRA.CON RIT.PREV ANTICIP.MAN."), QStringLiteral("0004 FUA CON RIT.PREV ANTICIP.MAN. "), QStringLiteral("CA01 ACCESSORIO ESENTE PREV.LI     "), QStringLiteral("0004 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"), QStringLiteral("0005 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX")}},
      {QStringLiteral("EE01"), QStringLiteral("EE01 ACCESSORIO ESENTE SOLO IRAP   "),
       {QStringLiteral("0002 ESAMI STATO QUADR.A DI 24-5-07"), QStringLiteral("0004 STRA.CON RIT.PREV.ANTICIP.MAN."), QStringLiteral("0005 FUA CON RIT.PREV ANTICIP.MAN. "), QStringLiteral("CA01 ACCESSORIO ESENTE SOLO IRAP   "), QStringLiteral("0006 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX")}},
      {QStringLiteral("FF01"), QStringLiteral("FF01 ACCESSORIO CON OPERA PREV.    "),
       {QStringLiteral("CA01 ACCESSORIO CON OPERA PREV.    "), QStringLiteral("0002 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"), QStringLiteral("0003 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"), QStringLiteral("0004 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"), QStringLiteral("0005 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX")}},
      {QStringLiteral("GG01"), QStringLiteral("GG01 ACCESS.CON OPERA PREV.SOLO TFR"),
       {QStringLiteral("CA01 ACCESS.CON OPERA PREV.SOLO TFR"), QStringLiteral("0002 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"), QStringLiteral("0003 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"), QStringLiteral("0004 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"), QStringLiteral("0005 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX")}},
      {QStringLiteral("HH01"), QStringLiteral("HH01 ACCESSORIO BASE NO IRAP       "),
       {QStringLiteral("CA01 FONDO PEREQUATIVO E PREVID.LE "), QStringLiteral("0002 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"), QStringLiteral("0003 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"), QStringLiteral("0004 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"), QStringLiteral("0005 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX")}},
      {QStringLiteral("0692"), QStringLiteral("0692 ORE ECCEDENTI                 "),
       {}},
      {QStringLiteral("0792"), QStringLiteral("0792 ORE ECCEDENTI ISTITUZIONALI   "),
       {}},
      {QStringLiteral("0484"), QStringLiteral("0484 ASSEGNO ALIMENTARE            "),
       {}},
  };
  return tabella;
}

bool Sotto_Riga_Segnaposto(const QString& sotto_riga) {
  // All thirty characters after the code and its blank must be a capital X. A shorter line, or one
  // with a single other character among them, counts as a real sub-line.
  return sotto_riga.mid(5, 30) == QString(30, QLatin1Char('X'));
}

// Works in two steps on the same output: the key fills `sotto_compensi`, then the sub-key narrows
// what it holds. The second step does not care where the text came from.
void Leggi_Lista_Compensi_CU(short& non_trovato, const QString& chiave, const QString& sotto_chiave,
                             QString& compenso, QString& sotto_compensi) {
  non_trovato = 0;
  const QList<Compenso_CU>& tabella = Tabella_Compensi_CU();
  if (chiave == QStringLiteral("0")) {
    // `sotto_compensi` is left alone here, yet the sub-key search below still runs on it: a caller
    // can hand back the joined text of an earlier call and pick one sub-line from it. `compenso`
    // becomes "17" all the same.
    compenso = QString::number(tabella.size());
  } else {
    const Compenso_CU* trovato = nullptr;
    // The loop ends at the first match. A position and a code cannot be confused, as codes have
    // four characters and positions one or two without leading zeros: "1" is A006, while "01"
    // matches nothing.
    for (int i = 0; i < tabella.size() && !trovato; ++i)
      if (chiave == QString::number(i + 1) || chiave == tabella[i].codice) trovato = &tabella[i];
    if (!trovato) {
      compenso.clear();
      sotto_compensi.clear();
      // An unknown key returns before the sub-key is looked at, so no text left from an earlier
      // call can be searched by mistake.
      non_trovato = 1;
      return;
    }
    compenso = trovato->riga;
    // An entry without sub-lines, such as 0692, gives an empty text here, and a sub-key asked of
    // it ends as not found.
    sotto_compensi = trovato->sotto_righe.join(QString());
  }
  if (sotto_chiave.isEmpty()) return;
  // Failure is assumed until a piece matches; `compenso` keeps the line of the entry even then.
  non_trovato = 1;
  // As many pieces as the length holds, rounded to the nearest whole number, halves to the even.
  const auto pezzi = static_cast<qsizetype>(
      std::nearbyint(static_cast<double>(sotto_compensi.size()) / Larghezza_Sotto_Riga));
  // The five sub-lines of A007 make 175 characters and so five pieces. A text passed in with key
  // "0" may have another length: 53 characters give 1.51 and two pieces, the second of 18
  // characters, while 52 give 1.49 and one piece, leaving the last 17 unsearched.
  for (qsizetype i = 0; i < pezzi; ++i) {
    const QString pezzo = sotto_compensi.mid(i * Larghezza_Sotto_Riga, Larghezza_Sotto_Riga);
    // A code can occur twice in an entry and the first one wins: in DD01 the sub-key "0004" gives
    // the FUA line, not the filler line after it. A filler line that matches is returned like any
    // other.
    if (pezzo.left(4) == sotto_chiave) {
      sotto_compensi = pezzo;
      non_trovato = 0;
      return;
    }
  }
}

}  // namespace payroll::cedolino_unico
