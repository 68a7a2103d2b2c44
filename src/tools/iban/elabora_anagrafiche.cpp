// The batch runs of the IBAN calculator: the IBAN parts of the employees and of the creditors and
// debtors paid into an account, computed and written back record by record.

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/forms/host.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"
#include "tools/iban/calcolo_iban.h"
#include "tools/iban/qvibiban.h"

#include <optional>

namespace tools {

// What differs between the two runs: the table, its columns and the words of the prompts.
struct Anagrafiche_Iban {
  QString tabella;
  QStringList chiave;  // the columns of the key of every update
  QString pagamento;   // the payment column and the codes that pay into an account
  QStringList codiciPagamento;
  QString paese;
  QString controllo;
  QString cin;
  QString abi;
  QString cab;
  QString conto;
  QStringList altre;                   // further columns read for the record's name and the prompts
  bool completezzaSenzaSpazi = false;  // ABI, CAB and account are trimmed before the completeness test
  QString nomeSub;
  QString progresso;
  QString chiusuraMancanti;
  QString (*nome)(const platform::db::Recordset&) = nullptr;
  QString (*aperturaMancanti)(const platform::db::Recordset&) = nullptr;
};

namespace {

namespace mb = platform::mb;

QString nomeDipendenteIban(const platform::db::Recordset& rs) {
  return rs.text(QStringLiteral("fs_dip_cogn")).trimmed() + QLatin1Char(' ') +
         rs.text(QStringLiteral("fs_dip_nome")).trimmed();
}

QString aperturaDipendenteIban(const platform::db::Recordset&) {
  return QStringLiteral("Sul Dipendente ");
}

QString nomeDebCredIban(const platform::db::Recordset& rs) {
  return rs.text(QStringLiteral("fs_fornit_ragsoc")).trimmed();
}

QString aperturaDebCredIban(const platform::db::Recordset& rs) {
  return QStringLiteral("Sul ") + (rs.text(QStringLiteral("fs_fornit_tipo")) == QLatin1String("C")
                                       ? QStringLiteral("Creditore ")
                                       : QStringLiteral("Debitore "));
}

// The employees' record keeps the IBAN's country, check digits and CIN; ABI, CAB and account are
// columns of their own.
const Anagrafiche_Iban& anagraficheDipendenti() {
  static const Anagrafiche_Iban a{
      .tabella = QStringLiteral("tb_cnl_dip"),
      .chiave = {QStringLiteral("fs_dip_id")},
      .pagamento = QStringLiteral("fs_dip_mod_pag"),
      .codiciPagamento = {QStringLiteral("01"), QStringLiteral("02")},
      .paese = QStringLiteral("fs_dip_ib_copa"),
      .controllo = QStringLiteral("fs_dip_ib_c1"),
      .cin = QStringLiteral("fs_dip_ib_c2"),
      .abi = QStringLiteral("fs_dip_banca"),
      .cab = QStringLiteral("fs_dip_age_cod_id"),
      .conto = QStringLiteral("fs_dip_num_c_c"),
      .altre = {QStringLiteral("fs_dip_cogn"), QStringLiteral("fs_dip_nome")},
      .completezzaSenzaSpazi = false,
      .nomeSub = QStringLiteral("Elabora_Dipendenti"),
      .progresso = QStringLiteral("Elaborazione Dipendente "),
      .chiusuraMancanti = QStringLiteral(". Prosegui con la elaborazione dei successivi dipendenti ?"),
      .nome = nomeDipendenteIban,
      .aperturaMancanti = aperturaDipendenteIban};
  return a;
}

const Anagrafiche_Iban& anagraficheDebCred() {
  static const Anagrafiche_Iban a{
      .tabella = QStringLiteral("tb_mag_fornit"),
      .chiave = {QStringLiteral("fs_fornit_id"), QStringLiteral("fs_fornit_tipo")},
      .pagamento = QStringLiteral("fs_fornit_codpag"),
      .codiciPagamento = {QStringLiteral("0001"), QStringLiteral("0002")},
      .paese = QStringLiteral("fs_fornit_paese"),
      .controllo = QStringLiteral("fs_fornit_cin1"),
      .cin = QStringLiteral("fs_fornit_cin2"),
      .abi = QStringLiteral("fs_fornit_abi"),
      .cab = QStringLiteral("fs_fornit_cab"),
      .conto = QStringLiteral("fs_fornit_nccb"),
      .altre = {QStringLiteral("fs_fornit_ragsoc")},
      .completezzaSenzaSpazi = true,
      .nomeSub = QStringLiteral("Elabora_Deb_Cred"),
      .progresso = QStringLiteral("Elaborazione Debitore/Creditore "),
      .chiusuraMancanti = QStringLiteral(". Prosegui con la elaborazione dei successivi Deb./Cred.?"),
      .nome = nomeDebCredIban,
      .aperturaMancanti = aperturaDebCredIban};
  return a;
}

bool soloCifreIban(const QString& testo) {
  for (const QChar c : testo)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

// The missing parts `T` of the computation, with the bank codes and the account that the BBAN could
// only hold cut counted as missing too: an ABI or CAB of more than 5 characters or not all digits,
// an account of more than 12 characters once its separators are taken out. An account still holding
// separators meets the separators question first, and its length is told after it, unless the
// question of the missing parts comes anyway for another of them. The pieces keep the
// computation's order.
QString mancantiAnagraficaIban(const QString& T, const QString& abi, const QString& cab, const QString& conto) {
  static const QString pezzoAbi = QStringLiteral(" Codice ABI, ");
  static const QString pezzoCab = QStringLiteral(" Codice CAB, ");
  static const QString pezzoConto = QStringLiteral(" C/C ");
  const auto codiceErrato = [](const QString& codice) {
    const QString c = codice.trimmed();
    return c.size() > 5 || !soloCifreIban(c);
  };
  QString senzaPunti;
  Elimina_Punti(conto, senzaPunti);
  const bool manca_abi = T.contains(pezzoAbi) || codiceErrato(abi);
  const bool manca_cab = T.contains(pezzoCab) || codiceErrato(cab);
  QString iso;
  if (T.startsWith(QStringLiteral("Cod. ISO, ")))
    iso = QStringLiteral("Cod. ISO, ");
  else if (T.startsWith(QStringLiteral("Cod. ISO errato ")))
    iso = QStringLiteral("Cod. ISO errato ");
  const bool altriMancano = !iso.isEmpty() || manca_abi || manca_cab;
  const bool manca_conto =
      T.contains(pezzoConto) || (senzaPunti.trimmed().size() > 12 && (senzaPunti == conto || altriMancano));
  return iso + (manca_abi ? pezzoAbi : QString()) + (manca_cab ? pezzoCab : QString()) +
         (manca_conto ? pezzoConto : QString());
}

// A column of the run's read, by the place its name has in the read's fields.
class Colonna_Iban {
 public:
  Colonna_Iban(const platform::db::Recordset& rs, const QString& nome)
      : nome_(nome), posto_(rs.fieldIndex(nome)) {}
  const QVariant& valore(const platform::db::Recordset& rs) const { return rs.valueAt(posto_, nome_); }
  bool nulla(const platform::db::Recordset& rs) const {
    const QVariant& v = valore(rs);
    return !v.isValid() || v.isNull();
  }
  QString testo(const platform::db::Recordset& rs) const { return platform::text::valueToText(valore(rs)); }
  bool vuota(const platform::db::Recordset& rs) const { return nulla(rs) || testo(rs).trimmed().isEmpty(); }

 private:
  QString nome_;
  int posto_;
};

}  // namespace

void QVIBIBAN::Elabora_Dipendenti(int& N_ro) {
  elaboraAnagrafiche(anagraficheDipendenti(), N_ro);
}

void QVIBIBAN::Elabora_Deb_Cred(int& N_ro) {
  elaboraAnagrafiche(anagraficheDebCred(), N_ro);
}

void QVIBIBAN::elaboraAnagrafiche(const Anagrafiche_Iban& a, int& N_ro) {
  platform::db::Connessione& db = ambiente_.connessione();
  QString condizione;
  for (const QString& colonna : a.chiave)
    condizione += (condizione.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + colonna +
                  QStringLiteral(" = ?");
  const QStringList colonne = QStringList(a.chiave) << a.altre << a.pagamento << a.paese << a.controllo << a.cin
                                                    << a.abi << a.cab << a.conto;
  const auto testoUpdate = [&](const QStringList& campi) {
    return QStringLiteral("UPDATE ") + a.tabella + QStringLiteral(" SET ") +
           campi.join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ?") + condizione;
  };
  // The three updates a record can have, made once for the run.
  const QString updatePaese = testoUpdate({a.paese});
  const QString updateCalcolo = testoUpdate({a.paese, a.controllo, a.cin});
  const QString updateCalcoloConto = testoUpdate({a.paese, a.controllo, a.cin, a.conto});

  int tenuti = N_ro;  // the count of the records already committed
  std::optional<platform::db::TransactionScope> transazione;
  const auto conferma = [&] {
    if (transazione) {
      transazione->commit();
      transazione.reset();
    }
    tenuti = N_ro;
  };
  const auto chiedi = [&](const QString& testo) {
    // Nothing waits on the person with a transaction open.
    conferma();
    return host().messageBox(testo, mb::YesNo, QStringLiteral("Attenzione!")) == mb::Yes;
  };
  try {
    platform::db::Recordset rs = db.query(QStringLiteral("SELECT ") + colonne.join(QStringLiteral(", ")) +
                                          QStringLiteral(" FROM ") + a.tabella + QStringLiteral(" ORDER BY ") +
                                          a.chiave.join(QStringLiteral(", ")));
    // The columns' places, found once for every record.
    const Colonna_Iban pagamento(rs, a.pagamento), colPaese(rs, a.paese), controllo(rs, a.controllo),
        cin(rs, a.cin), colAbi(rs, a.abi), colCab(rs, a.cab), colConto(rs, a.conto);
    QList<Colonna_Iban> colChiave;
    for (const QString& colonna : a.chiave) colChiave.append(Colonna_Iban(rs, colonna));
    for (; !rs.eof(); rs.moveNext()) {
      if (pagamento.nulla(rs) || !a.codiciPagamento.contains(pagamento.testo(rs))) continue;
      QVariantList chiave;
      for (const Colonna_Iban& colonna : colChiave) chiave << colonna.valore(rs);
      const auto aggiorna = [&](const QString& update, QVariantList valori) {
        if (!transazione) transazione.emplace(db);
        valori << chiave;
        db.execute(update, valori);
      };
      // A record without a country code gets Italy's, also when it is passed over.
      const bool senzaPaese = colPaese.vuota(rs);
      const QString paese = senzaPaese ? QStringLiteral("IT") : colPaese.testo(rs);
      const auto passaOltre = [&] {
        if (senzaPaese) aggiorna(updatePaese, {paese});
      };
      if (!controllo.vuota(rs) && !cin.vuota(rs) && !El_Sempre.isTicked()) {
        passaOltre();
        continue;
      }
      const auto manca = [&](const Colonna_Iban& colonna) {
        return colonna.nulla(rs) ||
               (a.completezzaSenzaSpazi ? colonna.testo(rs).trimmed() : colonna.testo(rs)).isEmpty();
      };
      if (manca(colAbi) || manca(colCab) || manca(colConto)) {
        passaOltre();
        continue;
      }
      const QString nome = a.nome(rs);
      pannello.setCaption(a.progresso + nome);
      host().doEvents();
      const QString abi = colAbi.testo(rs);
      const QString cab = colCab.testo(rs);
      QString conto = colConto.testo(rs).toUpper();
      QString c_iban;
      QString c_biban;
      bool calcolato = false;
      for (;;) {
        QString iso = paese;
        QString mancano;
        CalcolaIbanBban(iso, conto, abi, cab, c_iban, c_biban, mancano);
        mancano = mancantiAnagraficaIban(mancano, abi, cab, conto);
        if (!mancano.isEmpty()) {
          if (!chiedi(a.aperturaMancanti(rs) + nome + QStringLiteral(" non sono presenti i seguenti elementi:") +
                      shell::ACapo + mancano + a.chiusuraMancanti))
            return;
          break;
        }
        if (conto.contains(QLatin1Char('.')) || conto.contains(QLatin1Char(','))) {
          if (!chiedi(QStringLiteral("Sul n.ro di C/C di ") + nome +
                      QStringLiteral(" sono presenti i caratteri <.> o <,>, non ammessi nella sintassi dei "
                                     "Numeri di C/C:") +
                      shell::ACapo + QStringLiteral("Prosegui con la elaborazione, rimuovendo i suddetti caratteri?")))
            return;
          Elimina_Punti(colConto.testo(rs).toUpper(), conto);
          continue;
        }
        calcolato = true;
        break;
      }
      if (!calcolato) {
        passaOltre();
        continue;
      }
      Iban.setText(c_iban);
      BIBAN.setText(c_biban);
      ++N_ro;
      QVariantList valori = {c_iban.left(2), c_iban.right(2), c_biban.left(1)};
      // A shorter account is stored with the zeros the BBAN gave it.
      if (conto.trimmed().size() < 12) {
        valori << (QString(12, QLatin1Char('0')) + conto.trimmed()).right(12);
        aggiorna(updateCalcoloConto, valori);
      } else {
        aggiorna(updateCalcolo, valori);
      }
    }
    conferma();
  } catch (const std::exception& e) {
    // The writes since the last question are undone with the transaction.
    transazione.reset();
    N_ro = tenuti;
    shell::Mostra_Errore_Sub(ambiente_, a.nomeSub, e);
  }
}

}  // namespace tools
