/*
 * Stores what the DMA of one month says about an employee in tb_sti_st_mod_dma, one field per
 * write. The key record and quadro D0 come from the staff and municipality tables and go under
 * number "0001". Quadro E0 or V1 comes from a run of 24-character fields, whose modules are first
 * matched by period with the rows already stored. Field codes and dates take the table's form on
 * the way in, and writing stops at the first failure.
 */
#include "returns/dma/scrittura_dipendente.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/text/italian.h"
#include "returns/dma/tabelle_modello.h"
#include "returns/letture_invii.h"
#include "returns/valori_dma.h"
#include "shell/messaggi.h"

#include <QMap>
#include <QVariantList>

namespace returns::dma {

namespace {

// Eight characters of code (quadro 2, module 3, field 3), then sixteen of value: "E0001015" is
// field 015 of module 1 of quadro E0.
constexpr int kCampo = 24;

// Cuts four digits from the right: 60 becomes "00060", then "0060". Above 9999 the leading digits
// would be lost, which Cerca_Key2_su_Voved rules out for row numbers.
QString quattroCifreDipendente(int n) {
  return (QStringLiteral("000") + QString::number(n)).right(4);
}

// The value of the first field of code `codice` in the run, trimmed; empty when there is none.
QString valoreNellaRiga(const QString& riga, const QString& codice) {
  // Moves by whole fields and compares only at the start of each, so a value that looks like a
  // code is not taken for one. A tail shorter than 24 characters is not looked at.
  for (qsizetype i = 0; i + kCampo <= riga.size(); i += kCampo)
    if (QStringView(riga).mid(i, 8) == codice) return riga.mid(i + 8, 16).trimmed();
  return {};
}

// A stored period date as eight digits ddmmyyyy.
QString dataCompatta(const QString& memorizzata) {
  const QString t = memorizzata.trimmed();
  if (const std::optional<QDate> d = platform::text::parseDate(t))
    return d->toString(QStringLiteral("ddMMyyyy"));
  // Text that parseDate does not take only loses its slashes, and can still be compared with a
  // module's ddmmyyyy.
  QString s = t;
  s.remove(QLatin1Char('/'));
  return s;
}

}  // namespace

QString Campo_Memorizzato_E0_V1(const QString& codice) {
  // Needs its own case, because the general rule at the end would give "0000". A37 and A38 would
  // likewise keep their letter there ("A370").
  if (codice == QLatin1String("000")) return QStringLiteral("0005");
  if (codice == QLatin1String("A37")) return QStringLiteral("0370");
  if (codice == QLatin1String("A38")) return QStringLiteral("0380");
  // A61 to F63 are turned round: "06", the last digit, then the letter as a number from A = 1.
  // "C62" gives "06" + "2" + "3" = "0623", so the 18 codes stay distinct.
  if (codice.size() == 3 && codice.at(0) >= QLatin1Char('A') && codice.at(0) <= QLatin1Char('F') &&
      codice.at(1) == QLatin1Char('6') && codice.at(2) >= QLatin1Char('1') &&
      codice.at(2) <= QLatin1Char('3'))
    return QStringLiteral("06") + codice.at(2) + QString::number(codice.at(0).unicode() - u'A' + 1);
  return codice + QLatin1Char('0');
}

bool Leggi_Id_su_Tb_sti_st_mod_dma(Corsa_DMA& corsa, int& Salta, const QString& Cod_Di, const QString& Cod_Sc,
                                   const QString& Anno, const QString& Mese, const QString& Key2,
                                   const QString& St_Id, const QString& Gruppo, const QString& Cam_id,
                                   const QString& Scam, QString& campo) {
  campo.clear();
  // A missing row is an answer (1 and true). A fault leaves 0 with an empty campo, so the caller
  // has to look at the return value first.
  Salta = 0;
  try {
    if (!Leggi_Campo_Tb_sti_st_mod_dma(corsa.ambiente(), Cod_Di, Cod_Sc, Anno, Mese, Key2, St_Id, Gruppo,
                                       Cam_id, Scam, campo))
      Salta = 1;
    return true;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(corsa.ambiente(), QStringLiteral("Leggi_Id_su_Tb_sti_st_mod_dma"), e);
    return false;
  }
}

bool Cerca_Key2_su_Voved(Corsa_DMA& corsa, const QString& N_riga, int& Punt, const QString& Tp_Rec,
                         const QString& Dma_Di, const QString& Dma_Sc, const QString& Dma_Anno,
                         const QString& Dma_Mese, const QString& Dma_StId, const QString& Dma_Grup,
                         const QString& Dma_Camid, const QString& Riga_Dma) {
  const QString nome = QStringLiteral("Cerca_Key2_su_Voved");
  Punt = 1;
  try {
    // Every stored period of the employee's group in the month, whatever its number: a period
    // stored after a gap is found again.
    platform::db::Recordset rs = corsa.ambiente().connessione().query(
        QStringLiteral(
            "SELECT fs_stm_key2, fs_stm_scam, fs_stm_cam_s FROM tb_sti_st_mod_dma WHERE fs_stm_dip_id = ? "
            "AND fs_stm_key = ? AND fs_stm_anno = ? AND fs_stm_anno_sel = ? AND fs_stm_mese = ? AND "
            "fs_stm_key1 = ? AND fs_stm_stbst_id = ? AND fs_stm_gru = ? AND fs_stm_stbcam_id = ? AND "
            "fs_stm_scam IN ('0010', '0020')"),
        {Dma_Di, Dma_Sc, Anno_Modello_Dma, Dma_Anno, Dma_Mese, Key1_Dma, Dma_StId, Dma_Grup, Dma_Camid});
    QMap<int, QString> inizi;
    QMap<int, QString> fini;
    for (; !rs.eof(); rs.moveNext()) {
      bool ok = false;
      const int numero = rs.text(QStringLiteral("fs_stm_key2")).toInt(&ok);
      if (!ok || numero < 1) continue;
      const QString data = dataCompatta(rs.text(QStringLiteral("fs_stm_cam_s")));
      if (rs.text(QStringLiteral("fs_stm_scam")) == QLatin1String("0010"))
        inizi.insert(numero, data);
      else
        fini.insert(numero, data);
    }
    const QString periodo = valoreNellaRiga(Riga_Dma, Tp_Rec + N_riga + QStringLiteral("001")) +
                            valoreNellaRiga(Riga_Dma, Tp_Rec + N_riga + QStringLiteral("002"));
    // The map runs in ascending order, so of two rows with the same period the lower number wins.
    // A start without a stored end matches a module that has no field 002.
    for (auto i = inizi.cbegin(); i != inizi.cend(); ++i)
      if (i.value() + fini.value(i.key()) == periodo) {
        Punt = i.key();
        return true;
      }
    while (inizi.contains(Punt)) ++Punt;
    // With starts stored under 1, 2 and 4 a new period gets 3. The key has four digits, so past
    // 9999 there is no number to give; the throw is caught just below and ends in the message and
    // false.
    if (Punt > 9999) throw platform::Errore(platform::codici::Overflow);
    return true;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(corsa.ambiente(), nome, e);
    return false;
  }
}

bool Scrive_Record_C_D0_DMA_Voved(Corsa_DMA& corsa, const QString& Dma_Di, int Progr) {
  const QString nome = QStringLiteral("Scrive_Record_C_D0_DMA_Voved");
  platform::Ambiente& ambiente = corsa.ambiente();
  const QString ist = corsa.parametri().Istituto;
  const QString anno = corsa.parametri().Anno;
  const QString mese = corsa.Mese();
  if (!Scrive_Record_Chiavi_Dip_Voved(corsa, Progr, Dma_Di, ist, anno, mese, QStringLiteral("0001"),
                                      Modello_Dma, gruppo::Record_C, QStringLiteral("0000")))
    return false;
  const auto dipendente = [&](int selettore) {
    QString id = Dma_Di;
    QString v;
    Leggi_Id_Dipendente(ambiente, id, v, selettore);
    return Valore_Letto(v);
  };
  // Two lookups: the staff row gives the municipality's id, and the id gives its code, name or
  // province. A blank id skips the second and leaves the value empty, so no field is written.
  const auto comune = [&](int selettoreComune, int selettore) {
    const QString id = dipendente(selettoreComune);
    QString v;
    if (!id.trimmed().isEmpty()) Leggi_Id_Comune(ambiente, id, selettore, v);
    return v;
  };
  // The counter is both the stored field number and the number told on failure: 60 is written as
  // "0060". Numbers without a case are passed over.
  for (int n = 10; n <= 150; ++n) {
    QString valore;
    try {
      switch (n) {
        case 10: valore = dipendente(1); break;
        case 20: valore = dipendente(4); break;
        case 30: valore = dipendente(5); break;
        case 40: valore = dipendente(3); break;
        case 50: valore = dipendente(6); break;
        case 60: valore = comune(7, Comune_Codice_Catastale); break;
        case 61: valore = comune(7, Comune_Nome); break;
        case 62: valore = comune(7, Comune_Provincia); break;
        case 70: valore = comune(8, Comune_Codice_Catastale); break;
        case 71: valore = comune(8, Comune_Nome); break;
        case 72: valore = comune(8, Comune_Provincia); break;
        case 80: valore = dipendente(9); break;
        case 90: valore = dipendente(10); break;
        case 130: valore = dipendente(11); break;
        case 150: valore = QStringLiteral("1"); break;
        default: continue;
      }
      if (valore.isEmpty()) continue;
      int inserito = 0;
      Scrivi_Campo_Tb_sti_st_mod_dma(ambiente, inserito, Dma_Di, ist, anno, mese, QStringLiteral("0001"),
                                     Modello_Dma, gruppo::Record_C, QStringLiteral("0001"),
                                     quattroCifreDipendente(n), valore);
    } catch (const std::exception& e) {
      corsa.Errore_Campo(n, nome, e);
      return false;
    }
  }
  return true;
}

bool Scrive_Record_C_E0_V1_DMA_Voved(Corsa_DMA& corsa, const QString& Dma_Di, const QString& Rdma) {
  const QString nome = QStringLiteral("Scrive_Record_C_E0_V1_DMA_Voved");
  const QString ist = corsa.parametri().Istituto;
  const QString anno = corsa.parametri().Anno;
  const QString mese = corsa.Mese();
  const QString quadro = Rdma.left(2);
  // The first field settles the quadro for the whole run; whatever does not start with V1 goes to
  // the E0 group.
  const QString gru = quadro == QLatin1String("V1") ? gruppo::Quadro_V1 : gruppo::Quadro_E0;
  const qsizetype campi = Rdma.size() / kCampo;
  int moduloCorrente = 0;
  QString key2;
  for (qsizetype i = 0; i < campi; ++i) {
    const QString campo = Rdma.mid(i * kCampo, kCampo);
    // Quadro E1 has no group of its own: its fields would land on the E0 rows.
    if (campo.left(2) != quadro) continue;
    try {
      const QString numeroModulo = campo.mid(2, 3);
      const int modulo = numeroModulo.toInt();
      // The row number is looked up only when the module number rises, so the run must hold its
      // modules in ascending order from 1. The earlier module is already stored by then, so two
      // new periods in an empty table get 1 and 2.
      if (modulo > moduloCorrente) {
        moduloCorrente = modulo;
        int punt = 0;
        if (!Cerca_Key2_su_Voved(corsa, numeroModulo, punt, quadro, Dma_Di, ist, anno, mese, Modello_Dma, gru,
                                 QStringLiteral("0001"), Rdma))
          return false;
        key2 = quattroCifreDipendente(punt);
      }
      const QString numeroCampo = Campo_Memorizzato_E0_V1(campo.mid(5, 3));
      QString valore = campo.mid(8, 16).trimmed();
      if (valore.isEmpty()) continue;
      // The two dates of the period arrive as ddmmyyyy and are stored with slashes; dataCompatta
      // brings them back to eight digits when periods are compared.
      if (numeroCampo == QLatin1String("0010") || numeroCampo == QLatin1String("0020"))
        valore = valore.mid(0, 2) + QLatin1Char('/') + valore.mid(2, 2) + QLatin1Char('/') + valore.mid(4, 4);
      if (valore.isEmpty()) continue;
      int inserito = 0;
      Scrivi_Campo_Tb_sti_st_mod_dma(corsa.ambiente(), inserito, Dma_Di, ist, anno, mese, key2, Modello_Dma,
                                     gru, QStringLiteral("0001"), numeroCampo, valore);
    } catch (const std::exception& e) {
      // Told by the field's place in the run, counted from 1, not by its field number.
      corsa.Errore_Campo(static_cast<long>(i + 1), nome, e);
      return false;
    }
  }
  return true;
}

}  // namespace returns::dma
