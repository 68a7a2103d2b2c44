#include "payroll/central/righe_dip_cu.h"

#include "output/memo_letture.h"
#include "payroll/central/qvstgecu.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/tabelle.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace payroll::cedolino_unico {

namespace {

const QString Non_Codificati_Righe_Dip = QStringLiteral("99999");

// Every stored header, read once in a run (the prints and the list loading never write them), by
// list number.
struct Testate_Della_Corsa_CU {
  bool lette = false;
  QHash<long, Testata_Letta_CU> testate;
};

// The header of list `numero`, none when it is not stored: out of the run's one read, or outside a
// run read now into `propria`.
const Testata_Letta_CU* testataRigheDip(platform::Ambiente& ambiente, long numero,
                                        std::optional<Testata_Letta_CU>& propria) {
  Testate_Della_Corsa_CU* memo = output::memo_letture(ambiente).dellaCorsa<Testate_Della_Corsa_CU>();
  if (!memo) {
    propria = Leggi_Id_Testata_tb_sti_cu_tes_brondal(ambiente, numero);
    return propria ? &*propria : nullptr;
  }
  if (!memo->lette) {
    memo->testate = Leggi_Testate_tb_sti_cu_tes_brondal(ambiente);
    memo->lette = true;
  }
  const auto it = memo->testate.constFind(numero);
  return it == memo->testate.constEnd() ? nullptr : &*it;
}

// The saved rows of `rs`, each in `riga` by the employee's code, in the order of the read. The
// fields are found by name once for the whole read.
void righeSalvateDip(platform::db::Recordset& rs, const std::function<void(Riga_Salvata_CU&& r)>& riga) {
  const auto campo = [&rs](const char* nome) { return rs.fieldIndex(QString::fromLatin1(nome)); };
  const int numero = campo("prg_movimento");
  const int dip = campo("fs_rig_dip_id");
  const int nota = campo("fs_rig_nota");
  const int importo = campo("fdc_rig_importo");
  const int col6 = campo("fdc_rig_num_col6");
  const auto valore = [&rs](int indice, const char* nome) -> const QVariant& {
    return rs.valueAt(indice, QString::fromLatin1(nome));
  };
  const auto nullo = [](const QVariant& v) { return !v.isValid() || v.isNull(); };
  for (; !rs.eof(); rs.moveNext()) {
    Riga_Salvata_CU r;
    r.numero = static_cast<long>(valore(numero, "prg_movimento").toLongLong());
    r.dip_id = platform::text::valueToText(valore(dip, "fs_rig_dip_id"));
    if (const QVariant& v = valore(nota, "fs_rig_nota"); !nullo(v)) r.nota = platform::text::valueToText(v);
    if (const QVariant& v = valore(importo, "fdc_rig_importo"); !nullo(v))
      r.importo = platform::text::valueToText(v);
    if (col6 >= 0 && !nullo(rs.valueAt(col6))) r.ferie_pagate = platform::text::valueToText(rs.valueAt(col6));
    riga(std::move(r));
  }
}

// What the run's one read of every saved row asks for: the fields a row is made of, when the table
// has them all (the holiday pay of a supply-teacher row is a later column); otherwise every field,
// and a missing one is told as a row's own read tells it.
QString campiRigheDip(platform::db::Connessione& db) {
  static const QStringList campi{QStringLiteral("prg_movimento"), QStringLiteral("fs_rig_dip_id"),
                                 QStringLiteral("fs_rig_nota"), QStringLiteral("fdc_rig_importo")};
  const std::optional<platform::db::StrutturaTabella> struttura =
      platform::db::strutturaTabella(db, QStringLiteral("tb_sti_cu_rig_brondal"));
  if (!struttura ||
      !std::all_of(campi.cbegin(), campi.cend(), [&](const QString& c) { return struttura->haColonna(c); }))
    return QStringLiteral("*");
  const QString col6 = QStringLiteral("fdc_rig_num_col6");
  return campi.join(QStringLiteral(", ")) +
         (struttura->haColonna(col6) ? QStringLiteral(", ") + col6 : QString());
}

// The saved rows of every beneficiary, read once in a run (the prints and the list loading never
// write them), by employee code in the order of their lists.
struct Righe_Della_Corsa_CU {
  bool lette = false;
  QHash<QString, std::vector<Riga_Salvata_CU>> righe;
};

// The rows of `codice`: out of the run's one read of every row, or outside a run read now into
// `proprie`.
std::vector<Riga_Salvata_CU>& righeSalvateDip(platform::Ambiente& ambiente, const QString& codice,
                                              std::vector<Riga_Salvata_CU>& proprie) {
  Righe_Della_Corsa_CU* memo = output::memo_letture(ambiente).dellaCorsa<Righe_Della_Corsa_CU>();
  if (!memo) {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral(
            "SELECT * FROM tb_sti_cu_rig_brondal WHERE fs_rig_dip_id = ? ORDER BY prg_movimento, prg_riga"),
        {codice});
    righeSalvateDip(rs, [&](Riga_Salvata_CU&& r) { proprie.push_back(std::move(r)); });
    return proprie;
  }
  if (!memo->lette) {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT ") + campiRigheDip(ambiente.connessione()) +
        QStringLiteral(" FROM tb_sti_cu_rig_brondal ORDER BY prg_movimento, prg_riga"));
    QHash<QString, std::vector<Riga_Salvata_CU>> righe;
    righeSalvateDip(rs, [&](Riga_Salvata_CU&& r) { righe[r.dip_id].push_back(std::move(r)); });
    memo->righe = std::move(righe);
    memo->lette = true;
  }
  const auto it = memo->righe.find(codice);
  return it == memo->righe.end() ? proprie : *it;
}

}  // namespace

Selezione_Liste_CU Selezione_Liste_CU::Da_Finestra(const QVSTGECU& f) {
  Selezione_Liste_CU s;
  s.area = f.Tp_Opz;
  s.anno = f.T_Sel0.text();
  s.mese = f.T_Sel1.text();
  s.capitolo = f.T_Sel2.text();
  s.piano = f.T_Sel3.text();
  s.compenso = f.T_Sel4.text();
  s.da_nome = f.T_Sel23.text();
  s.a_nome = f.T_Sel24.text();
  return s;
}

bool Selezione_Liste_CU::solo_non_codificati() const {
  return da_nome.startsWith(Non_Codificati_Righe_Dip) && a_nome.startsWith(Non_Codificati_Righe_Dip);
}

short Filtra_Testate_CU(const Selezione_Liste_CU& s, int solo_anno, const Testata_Letta_CU* testata) {
  if (!testata) return 1;
  const Testata_Lista_CU& t = testata->testata;
  bool ok = false;
  const int area = t.flg1.trimmed().toInt(&ok);
  if (!ok || area != s.area) return 1;
  if (s.anno != QStringLiteral("9999") && s.anno != t.anno) return 1;
  if (solo_anno != 0) return 0;
  if (!s.mese.isEmpty() && s.mese != t.mese) return 1;
  if (!s.capitolo.isEmpty() && s.capitolo != t.capitolo) return 1;
  if (!s.piano.isEmpty() && s.piano != t.piano) return 1;
  if (!s.compenso.isEmpty() && s.compenso != t.compenso) return 1;
  return 0;
}

bool Fuori_Nomi_Non_Codificati(const Selezione_Liste_CU& s, const QString& nota) {
  if (!s.solo_non_codificati() || s.da_nome.size() + s.a_nome.size() <= 10) return false;
  const QString da = s.da_nome.mid(5);
  const QString a = s.a_nome.mid(5);
  const QString testo = nota.toUpper();
  return testo.left(da.size()).compare(da) < 0 || testo.left(a.size()).compare(a) > 0;
}

short Cerca_Righe_CU_del_Dip(QVSTGECU& f, const Selezione_Liste_CU& s, int solo_anno, const QString& Cod_Dip,
                             const std::function<void(const Riga_Salvata_CU& riga, int n)>& riga) {
  platform::Ambiente& ambiente = f.ambiente();
  short salta = 0;
  std::vector<Riga_Salvata_CU> proprie;
  std::vector<Riga_Salvata_CU>* righe = nullptr;
  try {
    righe = &righeSalvateDip(ambiente, Cod_Dip, proprie);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Cerca_Righe_CU_del_Dip"), e);
    return salta;
  }
  int n = 0;
  std::optional<Testata_Letta_CU> propria;
  for (Riga_Salvata_CU& r : *righe) {
    const Testata_Letta_CU* testata = nullptr;
    try {
      testata = testataRigheDip(ambiente, r.numero, propria);
      salta = Filtra_Testate_CU(s, solo_anno, testata);
    } catch (const platform::Errore& e) {
      salta = shell::Prosegui_Dopo_Errore_Filtro(ambiente, QStringLiteral("Filtra_Testate_CU"), e) ? 1 : 2;
    } catch (const std::exception& e) {
      salta = shell::Prosegui_Dopo_Errore_Filtro(
                  ambiente, QStringLiteral("Filtra_Testate_CU"),
                  platform::Errore(shell::Errore_Interno, QString::fromLocal8Bit(e.what())))
                  ? 1
                  : 2;
    }
    if (salta == 2) break;
    if (salta == 1) continue;
    if (Fuori_Nomi_Non_Codificati(s, r.nota ? *r.nota : QString())) continue;
    ++n;
    r.testata = testata;
    riga(r, n);
  }
  return salta;
}

QString Messaggio_Periodo_Gia_Liquidato(const QString& nome, const QString& nota) {
  return QStringLiteral("Attenzione!! per il supplente <") + nome +
         QStringLiteral("> verrà conteggiato anche il periodo seguente già liquidato:") + shell::ACapo +
         QStringLiteral("|Qu|Serviz. Dal |Serviz. Al  |Gp|Gr|Ore  |C|") + shell::ACapo + nota.mid(18, 40);
}

short Ricalcola_Ferie_Righe_Dip(QVSTGECU& f, const QString& Cod_Dip, const Ricalcolo_Periodo_CU& ricalcola) {
  Selezione_Liste_CU s = Selezione_Liste_CU::Da_Finestra(f);
  // The name range belongs to the print.
  s.da_nome.clear();
  s.a_nome.clear();
  QHash<int, QString> mappe;
  const QString vuota(31, QLatin1Char('0'));
  short salta = 0;
  const short esito = Cerca_Righe_CU_del_Dip(f, s, 1, Cod_Dip, [&](const Riga_Salvata_CU& r, int n) {
    if (!r.nota) return;
    const QString& nota = *r.nota;
    if (nota.mid(22, 10).trimmed().isEmpty() && nota.mid(33, 10).trimmed().isEmpty()) return;
    bool ok = false;
    const int m = r.lista().mese.trimmed().toInt(&ok);
    const bool mese_valido = ok && m >= 1 && m <= 12;
    if (!mese_valido)
      shell::Mostra_Errore_Sub(f.ambiente(), QStringLiteral("Cerca_Righe_CU_del_Dip"),
                               platform::Errore(9, QStringLiteral("Indice non compreso nell'intervallo")));
    QString mappa = mese_valido ? mappe.value(m, vuota) : vuota;
    if (r.lista().mese.compare(f.T_Sel1.text()) >= 0)
      f.host().messageBox(Messaggio_Periodo_Gia_Liquidato(f.Des_Dip.caption(), nota), platform::mb::Information,
                          f.caption());
    ricalcola(salta, n, r, mappa);
    if (mese_valido) mappe.insert(m, mappa);
  });
  return esito == 2 ? esito : salta;
}

}  // namespace payroll::cedolino_unico
