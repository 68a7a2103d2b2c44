/*
 * Reads and updates the spending chapters and looks up the lists, pay structures, employees and
 * schools that the payroll windows show. Most readers catch their own errors, show a message and
 * leave the result in their output arguments. Variazione_Impegnato and Area_Capitolo let failures
 * reach the caller instead, the former because it writes inside the caller's transaction. During a
 * run, chapter availability and pay structures are remembered, so repeated questions do not reach
 * the database again. Amounts are stored as text and pass through Numero_Da_Testo.
 */
#include "payroll/central/capitoli_cu.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/text/italian.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QHash>
#include <QStringList>

namespace payroll::cedolino_unico {

// Up to nine plain digits are added up directly: "150" goes 1, 15, 150. The first character that
// is not a digit sends the whole text to the parser, as do an empty or a longer text, and what the
// parser cannot read counts as 0.
double Numero_Da_Testo(const QString& testo) {
  // A quantity or a unit value of a row is nearly always a few plain digits ("0", "1"): their value,
  // exact as the parser's, without it.
  if (!testo.isEmpty() && testo.size() <= 9) {
    qint64 n = 0;
    for (const QChar c : testo) {
      if (!platform::text::isAsciiDigit(c)) return platform::text::parseNumber(testo).value_or(0.0);
      n = n * 10 + (c.unicode() - u'0');
    }
    return double(n);
  }
  return platform::text::parseNumber(testo).value_or(0.0);
}

namespace {

// The chapters' availability read in a run, by year, chapter, plan and run mode: the list loading
// asks for the same chapter after every employee, and no run writes the chapters.
struct Disponibilita_Della_Corsa {
  struct Letta {
    short non_trovato = 0;
    double disponibile = 0;
  };
  // Variazione_Impegnato does not touch this map, so calling it during a run would leave the old
  // availability here for the chapters already read.
  QHash<QStringList, Letta> lette;
};

}  // namespace

void Leggi_Id_Testata_tb_sti_cu_fi_tes_brondal(platform::Ambiente& ambiente, const QString& anno,
                                                const QString& capitolo, const QString& piano, const QString& area,
                                                short& non_trovato, double& disponibile) {
  non_trovato = 0;
  disponibile = 0;
  // Outside a run there is no memo: the pointer is null, no key is built and the query is made at
  // each call.
  auto* memo = output::memo_letture(ambiente).dellaCorsa<Disponibilita_Della_Corsa>();
  QStringList chiave;
  if (memo) {
    chiave = {anno, capitolo, piano, area};
    if (const auto letta = memo->lette.constFind(chiave); letta != memo->lette.constEnd()) {
      non_trovato = letta->non_trovato;
      disponibile = letta->disponibile;
      return;
    }
  }
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT fdc_fi_tes_val_stanziato, fdc_fi_tes_val_autorizzato FROM tb_sti_cu_fi_tes_brondal "
                       "WHERE fs_fi_tes_anno = ? AND fs_fi_tes_capitolo = ? AND fs_fi_tes_sottoconto = ? AND "
                       "fs_fi_tes_flg1 = ?"),
        {anno, capitolo, piano, area});
    if (rs.eof()) {
      non_trovato = 1;
    } else if (!rs.isNull(QStringLiteral("fdc_fi_tes_val_stanziato"))) {
      // A chapter funded for 1000 with 250 committed gives 750. With no funded total the committed
      // one is not even looked at, so the result stays 0 rather than negative.
      disponibile = Numero_Da_Testo(rs.text(QStringLiteral("fdc_fi_tes_val_stanziato")));
      if (!rs.isNull(QStringLiteral("fdc_fi_tes_val_autorizzato")))
        disponibile -= Numero_Da_Testo(rs.text(QStringLiteral("fdc_fi_tes_val_autorizzato")));
    }
    // A missing chapter is remembered as well, so it is not searched for again. A failed query
    // jumps past this line, so the next call tries the database once more.
    if (memo) memo->lette.insert(chiave, {non_trovato, disponibile});
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Testata_tb_sti_cu_fi_tes_brondal"), e);
  }
}

// Reads the committed total, adds the change and writes it back on condition that the stored value
// is still the one read. This guards against two workstations overwriting each other without
// holding a lock between the read and the write.
bool Variazione_Impegnato(platform::Ambiente& ambiente, const QString& anno, const QString& capitolo,
                          const QString& piano, double variazione) {
  platform::db::Connessione& db = ambiente.connessione();
  platform::db::TransactionScope scope(db);
  // The update carries the value it read: when another workstation changed the chapter meanwhile it
  // touches nothing, and the change is applied again to the new value.
  constexpr int tentativi = 5;
  for (int tentativo = 1; tentativo <= tentativi; ++tentativo) {
    platform::db::Recordset rs = db.query(
        QStringLiteral("SELECT fdc_fi_tes_val_stanziato, fdc_fi_tes_val_autorizzato FROM tb_sti_cu_fi_tes_brondal "
                       "WHERE fs_fi_tes_anno = ? AND fs_fi_tes_capitolo = ? AND fs_fi_tes_sottoconto = ?"),
        {anno, capitolo, piano});
    // Leaves without a commit, as nothing has been written.
    if (rs.eof()) return false;
    double impegnato = variazione;
    const bool nullo = rs.isNull(QStringLiteral("fdc_fi_tes_val_autorizzato"));
    // The stored text is kept exactly as read because the update compares against it. Rebuilding
    // it from the number could turn "100.00" into "100", which would match no row.
    const QString letto = nullo ? QString() : rs.text(QStringLiteral("fdc_fi_tes_val_autorizzato"));
    if (!nullo) impegnato += Numero_Da_Testo(letto);
    // Rounding at each change keeps binary fractions from piling up in the stored total.
    impegnato = shell::Arrotonda_Due_Decimali(impegnato);
    const double stanziato = Numero_Da_Testo(rs.text(QStringLiteral("fdc_fi_tes_val_stanziato")));
    // The funded total has to be taken before this point. The recordset is closed so that the
    // update does not run with a read still open on the same connection.
    rs.close();
    QVariantList parametri{platform::text::valueToText(QVariant(impegnato)), anno, capitolo, piano};
    // The parameters follow the order of the question marks. The fifth exists only when a value
    // was read, since in SQL a comparison with NULL by "=" is never true and that case needs IS
    // NULL.
    if (!nullo) parametri << letto;
    const int toccate = db.execute(
        QStringLiteral("UPDATE tb_sti_cu_fi_tes_brondal SET fdc_fi_tes_val_autorizzato = ? WHERE "
                       "fs_fi_tes_anno = ? AND fs_fi_tes_capitolo = ? AND fs_fi_tes_sottoconto = ? AND ") +
            (nullo ? QStringLiteral("fdc_fi_tes_val_autorizzato IS NULL")
                   : QStringLiteral("fdc_fi_tes_val_autorizzato = ?")),
        parametri);
    // No row touched means that the total changed after the read, so the loop reads it again and
    // adds the same change to the new value.
    if (toccate > 0) {
      scope.commit();
      // With 1000 funded and 900 committed, a change of 150 commits 1050 and gives true; a change
      // of 100 leaves exactly 0 and gives false.
      return stanziato - impegnato < 0;
    }
  }
  // Throwing after the fifth attempt, rather than returning false, keeps the caller from taking
  // the chapter as updated and committing the list without it.
  throw platform::Errore(platform::codici::RigaNonTrovata,
                         QStringLiteral("Il capitolo <%1/%2> dell'es.%3 è stato variato da un'altra postazione: "
                                        "riprovare.")
                             .arg(capitolo, piano, anno));
}

// An empty optional means no such chapter, which the caller can tell from a chapter whose flag is
// NULL, read as "0". There is no catch here, so a failed query reaches the caller.
std::optional<QString> Area_Capitolo(platform::Ambiente& ambiente, const QString& anno, const QString& capitolo,
                                     const QString& piano) {
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT fs_fi_tes_flg1 FROM tb_sti_cu_fi_tes_brondal WHERE fs_fi_tes_anno = ? AND "
                     "fs_fi_tes_capitolo = ? AND fs_fi_tes_sottoconto = ?"),
      {anno, capitolo, piano});
  if (rs.eof()) return std::nullopt;
  if (rs.isNull(QStringLiteral("fs_fi_tes_flg1"))) return QStringLiteral("0");
  return rs.text(QStringLiteral("fs_fi_tes_flg1"));
}

void Leggi_Ultimo_Record_di_Testata(platform::Ambiente& ambiente, short& non_trovato, long& ultimo) {
  non_trovato = 0;
  ultimo = 0;
  try {
    // The order is descending, so the first row carries the highest number and the others are not
    // read.
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT prg_movimento FROM tb_sti_cu_tes_brondal ORDER BY prg_movimento DESC"));
    if (rs.eof()) {
      non_trovato = 1;
      return;
    }
    ultimo = static_cast<long>(Numero_Da_Testo(rs.text(QStringLiteral("prg_movimento"))));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Ultimo_Record_di_Testata"), e);
  }
}

void Leggi_Id_Strutt_Retr(platform::Ambiente& ambiente, short& non_trovato, const QString& id, QString& descr) {
  non_trovato = 0;
  // Cleared before the search, so a missing structure does not leave the previous description in
  // the caller's variable.
  descr.clear();
  try {
    // Inside a run the pay structures are read once each.
    const output::Lettura_Codice l = output::memo_letture(ambiente).leggi(
        ambiente.connessione(), QStringLiteral("tb_sti_stru_liq"), {QStringLiteral("fs_strl_id")}, {id},
        {QStringLiteral("fs_strl_des")}, true, true);
    if (l.numeroErrore(0) != 0) {
      non_trovato = 1;
      return;
    }
    descr = l.testo(0);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Strutt_Retr"), e);
  }
}

void Leggi_Id_Dipendente(platform::Ambiente& ambiente, short& salta, const QString& id, int tipo, QString& descr) {
  salta = 0;
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT fs_dip_cogn, fs_dip_nome, fs_dip_cod_fisc FROM tb_cnl_dip WHERE fs_dip_id = ?"), {id});
    // Unlike the pay structure lookup, `descr` is not cleared, so the caller must test `salta`
    // before using it.
    if (rs.eof()) {
      salta = 1;
      return;
    }
    if (tipo == 1)
      descr = rs.text(QStringLiteral("fs_dip_cogn")).trimmed() + QLatin1Char(' ') +
              rs.text(QStringLiteral("fs_dip_nome")).trimmed();
    else if (tipo == 2)
      descr = rs.text(QStringLiteral("fs_dip_cod_fisc"));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Dipendente"), e);
  }
}

void Leggi_Id_Scuola_Istituto(platform::Ambiente& ambiente, const QString& id, QString& descr) {
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT fs_user_tipo, fs_user_nome, fs_user_cod_mec, fs_user_cod_fis FROM tb_usr_user "
                       "WHERE fs_user_id = ?"),
        {id});
    if (rs.eof()) {
      descr.clear();
      // Caught just below, so a missing school is reported through the same message as a database
      // error. The text is cleared first because the caller gets no other sign of the failure.
      throw platform::Errore(platform::codici::NessunRecordCorrente);
    }
    descr = rs.text(QStringLiteral("fs_user_tipo")) + QLatin1Char('-') + rs.text(QStringLiteral("fs_user_nome")) +
            QStringLiteral("-Cod.Mec.:") + rs.text(QStringLiteral("fs_user_cod_mec"));
    const QString fiscale = rs.text(QStringLiteral("fs_user_cod_fis"));
    // The label is added together with the code, so a school without a tax code does not end with
    // an empty "-Cod.Fis.:".
    if (!fiscale.isEmpty()) descr += QStringLiteral("-Cod.Fis.:") + fiscale;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Scuola_Istituto"), e);
  }
}

}  // namespace payroll::cedolino_unico
