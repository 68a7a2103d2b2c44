// The two jobs that print: the creation of links from an origin into a destination, and the flip
// of the teachers' accounts onto the ATA ones. Every link is its own single statement: a run that
// stops half way keeps, counts and has printed the links written so far.

#include "payroll/withholding_links/descrizioni.h"
#include "payroll/withholding_links/qvbistbi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "shell/messaggi.h"

namespace payroll::collegamenti {

namespace {

// Results of the destination reader.
constexpr int Des_Esiste = 0;
// The only result after which EsaminaRecord may write a link.
constexpr int Des_Manca = 1;
// The reader is also what tells EsaminaRecord that the origin has no more rows, and so ends its
// loop.
constexpr int Des_Origine_Finita = 2;
// The destination could not be read: the origin row is left alone.
constexpr int Des_Illeggibile = 3;

// A Null becomes an empty QVariant, which callers can test with isNull() and pass on as a
// parameter.
QVariant valoreOppureNull(const platform::db::Recordset& rs, const QString& colonna) {
  return rs.isNull(colonna) ? QVariant() : rs.value(colonna);
}

// The row of a link by the table's key; a Null progressive number matches a Null one.
const QString kDoveChiave = QStringLiteral(
    "fs_ritcnt_anno = ? AND fs_ritcnt_tpnom = ? AND fs_ritcnt_codliq = ? AND fs_ritcnt_tvoc = ? AND "
    "fs_ritcnt_codrit = ? AND (fi_ritcnt_prog = ? OR (fi_ritcnt_prog IS NULL AND ? IS NULL))");

// Follows the order of the placeholders in kDoveChiave. The progressive number is there twice,
// once for the equality and once for the "? IS NULL" test, so five plain columns need seven values
// in all.
QVariantList valoriChiave(const QVariant& anno, const QVariant& nomina, const QVariant& liquidazione,
                          const QVariant& voce, const QVariant& ritenuta, const QVariant& prog) {
  return {anno, nomina, liquidazione, voce, ritenuta, prog, prog};
}

}  // namespace

// Leaves `Rit_Or` open on the first row for the caller to walk. `Salta` is only ever set to 1
// here, when there are no rows or the read fails, so the caller must start it at 0.
void QVBISTBI::Leggi_Tab_Ritenute_Conti_Su_Ori(int& Salta, const QString& Anno_, const QString& Id_Nom,
                                               const QString& Id_Liq) {
  // An empty code selects every value of its column: the removal's rule (OK lets the creation
  // through only with every code given).
  QString sql = QStringLiteral("SELECT * FROM tb_cnt_ritcnt WHERE fs_ritcnt_anno = ?");
  QVariantList valori{Anno_};
  // With `Crea_Tutti` ticked the year alone selects, whatever codes are passed.
  if (!Crea_Tutti.isTicked()) {
    if (!Id_Nom.isEmpty()) {
      sql += QStringLiteral(" AND fs_ritcnt_tpnom = ?");
      valori << Id_Nom;
    }
    if (!Id_Liq.isEmpty()) {
      sql += QStringLiteral(" AND fs_ritcnt_codliq = ?");
      valori << Id_Liq;
    }
  }
  try {
    Rit_Or = ambiente_.connessione().query(sql, valori);
    if (Rit_Or.eof()) Salta = 1;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Tab_Ritenute_Conti"), e);
    if (Rit_Or.isOpen()) Rit_Or.close();
    Salta = 1;
  }
}

// Looks in the destination for the item type and withholding of the current origin row, which it
// does not move. On Des_Esiste `Rit_De` is left open and the caller has to close it; Des_Manca and
// Des_Illeggibile come back with it closed.
void QVBISTBI::Leggi_Id_Tab_Ritenute_Conti_su_Des(int& Salta, const QString& Anno_, const QString& Id_Nom,
                                                  const QString& Id_Liq) {
  Salta = Des_Esiste;
  // Must precede the query, which reads its last two values from the origin's current row.
  if (!Rit_Or.isOpen() || Rit_Or.eof()) {
    Salta = Des_Origine_Finita;
    return;
  }
  try {
    Rit_De = ambiente_.connessione().query(
        QStringLiteral("SELECT * FROM tb_cnt_ritcnt WHERE fs_ritcnt_anno = ? AND fs_ritcnt_tpnom = ? AND "
                       "fs_ritcnt_codliq = ? AND fs_ritcnt_tvoc = ? AND fs_ritcnt_codrit = ?"),
        {Anno_, Id_Nom, Id_Liq, valoreOppureNull(Rit_Or, QStringLiteral("fs_ritcnt_tvoc")),
         valoreOppureNull(Rit_Or, QStringLiteral("fs_ritcnt_codrit"))});
    if (Rit_De.eof()) {
      Rit_De.close();
      Salta = Des_Manca;
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Tab_Ritenute_Conti_su_Des"), e);
    if (Rit_De.isOpen()) Rit_De.close();
    Salta = Des_Illeggibile;
  }
}

// Names the appointment and settlement of the destination, but the item type and withholding of
// the origin row, which the new link takes over unchanged. The user's answer is returned as it is:
// EsaminaRecord writes on Yes, stops on Cancel and passes to the next row on No.
int QVBISTBI::Chiedi_Collegamento() {
  QString nomina, liquidazione, voce, ritenuta;
  Leggi_Id_Nomina(ambiente_, Sel_Nom[1], nomina);
  Leggi_Id_Liquidazione(ambiente_, Sel_Liq[1], liquidazione);
  const QString tipo = Rit_Or.text(QStringLiteral("fs_ritcnt_tvoc"));
  Leggi_Id_Tipo_Voce(tipo, voce);
  Leggi_Id_Ritenuta(ambiente_, Rit_Or.text(QStringLiteral("fs_ritcnt_codrit")), tipo, ritenuta);
  const QString testo = QStringLiteral("Crei il seguente collegamento fra Ritenuta e Conti ?:") +
                        shell::ACapo + QStringLiteral("Nomina..........: ") + nomina + shell::ACapo +
                        QStringLiteral("Liquidazione..: ") + liquidazione + shell::ACapo +
                        QStringLiteral("Tipo Voce.....: ") + voce + shell::ACapo +
                        QStringLiteral("Tipo Ritenuta: ") + ritenuta + shell::ACapo;
  return host().messageBox(testo, platform::mb::YesNoCancel, QStringLiteral("Generazione Pilotata"));
}

// Copies the current origin row under the destination's year, appointment and settlement. The
// result tells whether the link was inserted: it is true even if printing then fails.
bool QVBISTBI::Scrivi_Collegamento() {
  const auto da = [this](const char* colonna) {
    return valoreOppureNull(Rit_Or, QString::fromLatin1(colonna));
  };
  const QVariant danliq = da("fs_ritcnt_danliq");
  const QVariant voce = da("fs_ritcnt_tvoc");
  const QVariant ritenuta = da("fs_ritcnt_codrit");
  const QVariant prog = da("fi_ritcnt_prog");
  // The insertion has its own try, so a refused link returns before it is counted or printed.
  try {
    ambiente_.connessione().execute(
        QStringLiteral(
            "INSERT INTO tb_cnt_ritcnt (fs_ritcnt_anno, fs_ritcnt_tpnom, fs_ritcnt_codliq, fs_ritcnt_tvoc, "
            "fs_ritcnt_codrit, fi_ritcnt_prog, fi_ritcnt_aggr, fi_ritcnt_voce, fi_ritcnt_svoce, "
            "fdc_ritcnt_perc, fs_ritcnt_debcre, fi_ritcnt_aggr_a, fi_ritcnt_voce_a, fi_ritcnt_svoce_a, "
            "fs_ritcnt_danliq) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {Sel_Anno[1], Sel_Nom[1], Sel_Liq[1], voce, ritenuta, prog, da("fi_ritcnt_aggr"),
         da("fi_ritcnt_voce"), da("fi_ritcnt_svoce"), da("fdc_ritcnt_perc"), da("fs_ritcnt_debcre"),
         da("fi_ritcnt_aggr_a"), da("fi_ritcnt_voce_a"), da("fi_ritcnt_svoce_a"),
         danliq.isNull() ? QVariant(QStringLiteral("0")) : danliq});
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
    return false;
  }
  // Counted as soon as it is stored, so a failure while printing does not take a written link out
  // of the total.
  ++PrRiga;
  try {
    // The line shows the link as stored.
    Rit_De = ambiente_.connessione().query(
        QStringLiteral("SELECT * FROM tb_cnt_ritcnt WHERE ") + kDoveChiave,
        valoriChiave(Sel_Anno[1], Sel_Nom[1], Sel_Liq[1], voce, ritenuta, prog));
    QString riga;
    Prepara_Riga(Rit_De, riga);
    Rit_De.close();
    Stampa_Riga(riga);
  } catch (const std::exception& e) {
    if (Rit_De.isOpen()) Rit_De.close();
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
  }
  return true;
}

void QVBISTBI::EsaminaRecord() {
  PrRiga = 0;
  npag = 0;
  Primst = 0;
  Cr = 0;
  int Salta = 0;
  Leggi_Tab_Ritenute_Conti_Su_Ori(Salta, Sel_Anno[0], Sel_Nom[0], Sel_Liq[0]);
  if (Salta == 0) {
    for (;;) {
      // When all links are copied, each keeps its own appointment and settlement, so these must be
      // taken from the row before the destination is read, asked about or written. Past the last
      // row there is nothing to take, and the reader below ends the loop.
      if (Crea_Tutti.isTicked() && !Rit_Or.eof()) {
        Sel_Nom[1] = Rit_Or.text(QStringLiteral("fs_ritcnt_tpnom"));
        Sel_Liq[1] = Rit_Or.text(QStringLiteral("fs_ritcnt_codliq"));
      }
      int destinazione = Des_Esiste;
      Leggi_Id_Tab_Ritenute_Conti_su_Des(destinazione, Sel_Anno[1], Sel_Nom[1], Sel_Liq[1]);
      if (destinazione == Des_Origine_Finita) break;
      // A link that is already there is left as it stands, neither overwritten nor printed.
      if (destinazione == Des_Esiste) {
        Rit_De.close();
      } else if (destinazione == Des_Manca) {
        const int risposta = Pilota.isTicked() ? Chiedi_Collegamento() : platform::mb::Yes;
        // Cancel ends the whole run, but the links already written remain.
        if (risposta == platform::mb::Cancel) break;
        if (risposta == platform::mb::Yes) Scrivi_Collegamento();
      }
      try {
        Rit_Or.moveNext();
      } catch (const std::exception& e) {
        shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
        // Without leaving here, a failed advance could bring the same row round again without end.
        break;
      }
    }
  }
  // Reached from every way out of the loop, and also when the origin was open but empty.
  if (Rit_Or.isOpen()) Rit_Or.close();
}

// Reads the selection at index 1, which in EsaminaRecord is the destination, and updates those
// same rows. Only the three ATA account levels are changed.
void QVBISTBI::EsaminaRecord_2() {
  PrRiga = 0;
  npag = 0;
  Primst = 0;
  Cr = 0;
  int Salta = 0;
  Leggi_Tab_Ritenute_Conti_Su_Ori(Salta, Sel_Anno[1], Sel_Nom[1], Sel_Liq[1]);
  // The order must match the three assignments of the UPDATE below, since the values are bound by
  // position.
  static const std::pair<const char*, const char*> coppie[] = {{"fi_ritcnt_aggr", "fi_ritcnt_aggr_a"},
                                                               {"fi_ritcnt_voce", "fi_ritcnt_voce_a"},
                                                               {"fi_ritcnt_svoce", "fi_ritcnt_svoce_a"}};
  while (Salta == 0 && !Rit_Or.eof()) {
    try {
      QVariantList ata;
      bool cambiata = false;
      for (const auto& [docente, nonDocente] : coppie) {
        const QString d = QString::fromLatin1(docente);
        const QString a = QString::fromLatin1(nonDocente);
        // Each level is judged alone: teacher's accounts 2, 5, 1 against ATA 0, 7, 0 give 2, 7, 1.
        // An ATA level already filled is kept.
        QVariant valore = valoreOppureNull(Rit_Or, a);
        // A Null on either side is neither 0 nor an account: nothing is copied for that level.
        if (!Rit_Or.isNull(d) && !valore.isNull() && valore.toLongLong() == 0 &&
            Rit_Or.value(d).toLongLong() != 0) {
          valore = Rit_Or.value(d);
          cambiata = true;
        }
        ata << valore;
      }
      // A row with no level to fill is neither updated nor printed, so a second run over the same
      // links finds nothing more to do.
      if (cambiata) {
        const QVariantList chiave = valoriChiave(
            Rit_Or.value(QStringLiteral("fs_ritcnt_anno")), Rit_Or.value(QStringLiteral("fs_ritcnt_tpnom")),
            Rit_Or.value(QStringLiteral("fs_ritcnt_codliq")), Rit_Or.value(QStringLiteral("fs_ritcnt_tvoc")),
            Rit_Or.value(QStringLiteral("fs_ritcnt_codrit")),
            valoreOppureNull(Rit_Or, QStringLiteral("fi_ritcnt_prog")));
        const int scritte = ambiente_.connessione().execute(
            QStringLiteral("UPDATE tb_cnt_ritcnt SET fi_ritcnt_aggr_a = ?, fi_ritcnt_voce_a = ?, "
                           "fi_ritcnt_svoce_a = ? WHERE ") +
                kDoveChiave,
            ata + chiave);
        // Only a row the database reports as updated is counted; it is then read again, so the
        // printed line shows the stored values.
        if (scritte > 0) {
          ++PrRiga;
          platform::db::Recordset cambiato = ambiente_.connessione().query(
              QStringLiteral("SELECT * FROM tb_cnt_ritcnt WHERE ") + kDoveChiave, chiave);
          QString riga;
          Prepara_Riga(cambiato, riga);
          Stampa_Riga(riga);
        }
      }
    } catch (const std::exception& e) {
      // An error in one link is shown and the next is still tried, whereas a failed advance below
      // ends the run.
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord_2"), e);
    }
    try {
      Rit_Or.moveNext();
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord_2"), e);
      break;
    }
  }
  if (Rit_Or.isOpen()) Rit_Or.close();
}

}  // namespace payroll::collegamenti
