#include "prints/students/valori_curricolo.h"

#include "output/formatta.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "prints/students/letture_valutazioni.h"
#include "shell/messaggi.h"
#include "students/letture_codici.h"

#include <functional>
#include <optional>

namespace prints::students {

using ::students::Leggi_Id_Corso;
using ::students::Leggi_Id_Esenzione_Tasse;
using ::students::Leggi_Id_Esito_Scol;
using ::students::Leggi_Id_Fornito_Di;
using ::students::Leggi_Id_Obbligo_Formativo;
using ::students::Leggi_Id_Piano_studi;
using ::students::Leggi_Id_Situazione_Tasse;
using ::students::Leggi_Id_Trasporto;
using ::students::Leggi_Motivo_Cessazione;
using ::students::Leggi_Motivo_Esonero;
using ::students::Leggi_Si_No;
using ::students::Lettura_Codice;

namespace {

using platform::Errore;
namespace codici = platform::codici;

bool colonnaNulla(const platform::db::Recordset& rs, const char* nome) {
  return Campo_Nullo(rs, nome);
}

// A school year and the one after it, "2008/2009"; a year that is not stored leaves its parts out.
QString anni(const platform::db::Recordset& rs, const char* nome) {
  if (colonnaNulla(rs, nome)) return QStringLiteral("/");
  const QString anno = Testo_Campo(rs, nome);
  return anno + QLatin1Char('/') + QString::number(Anno_Successivo(anno));
}

// One step of a field: an error empties the value and, unless it is a null column, is shown; the
// field goes on with its next step.
class Passi {
 public:
  Passi(Contesto_Alunno& c, int Ca, QString& campo, int& Fine) : c_(c), Ca_(Ca), campo_(campo), Fine_(Fine) {}

  // False once the student has turned out to have no school situation: the field ends there.
  template <class F>
  bool operator()(F&& passo) {
    if (finito_) return false;
    try {
      passo();
    } catch (const std::exception& e) {
      campo_.clear();
      const long n = Numero_Errore(e);
      if (n == codici::NessunRecordCorrente) {
        senzaCurricolo();
        return false;
      }
      if (n != codici::UsoNonValidoNull)
        Mostra_Errore_Campo(
            c_.ambiente, Ca_, QStringLiteral(" della Sub "),
            QStringLiteral("Select_Da_Curricolo_Alunni.L'elaboraz.ne riprende dal campo successivo:"), e);
    }
    return true;
  }

 private:
  void senzaCurricolo() {
    finito_ = true;
    Fine_ = 1;
    if (c_.documenti()) return;
    try {
      if (c_.Sit.isOpen()) c_.Sit.close();
    } catch (const std::exception&) {
      // A pending change of the row cannot be kept anyway: the student has no row.
    }
    campo_ = output::FormattaStringa(c_.ambiente, QStringLiteral("Curricolo non inserito"),
                                     output::Tipi_FormattaStringa::Testo_Sinistra, 100) +
             c_.Br;
  }

  Contesto_Alunno& c_;
  int Ca_;
  QString& campo_;
  int& Fine_;
  bool finito_ = false;
};

}  // namespace

int Anno_Successivo(const QString& anno) {
  bool ok = false;
  const int n = anno.trimmed().toInt(&ok);
  if (!ok) throw Errore(codici::TipoNonCorrispondente);
  return n + 1;
}

void Select_Da_Curricolo_Alunni(Contesto_Alunno& c, int Ca, QString& campo, int& Tp, int& Fine) {
  Fine = 0;
  campo.clear();
  if (Ca < 0 || Ca > 49) return;
  platform::Ambiente& env = c.ambiente;
  const platform::db::Recordset& sit = c.Sit;
  Passi passo(c, Ca, campo, Fine);
  // A step on the column's text; a column without a value empties the field without a word, as its
  // error 94 would.
  const auto conTesto = [&](const char* nome, const std::function<void(const QString&)>& usa) {
    return passo([&] {
      const std::optional<QString> t = Testo_Campo_Se(sit, nome);
      if (!t) {
        campo.clear();
        return;
      }
      usa(*t);
    });
  };
  const auto conData = [&](const char* nome) {
    Tp = 0;
    passo([&] { campo = Data_Campo_Se(sit, nome).value_or(QString()); });
  };
  const auto testo = [&](const char* nome, int tipo = 0) {
    Tp = tipo;
    conTesto(nome, [&](const QString& t) { campo = t; });
  };
  const auto si_no = [&](const char* nome) {
    Tp = 0;
    conTesto(nome, [&](const QString& t) { Leggi_Si_No(t, campo); });
  };
  const auto materia = [&](const char* nome) {
    Tp = 0;
    conTesto(nome, [&](const QString& t) { Leggi_Id_Materie(env, t, campo, 0); });
  };
  // The optional activities and the other subjects that may be missing: no lookup without one.
  const auto attivita = [&](const char* nome) {
    Tp = 0;
    passo([&] {
      if (!colonnaNulla(sit, nome)) Leggi_Id_Materie(env, Testo_Campo(sit, nome), campo, 0);
    });
  };
  using Lettura = void (*)(platform::Ambiente&, const QString&, QString&);
  const auto codice = [&](Lettura lettura, const char* nome) {
    Tp = 0;
    conTesto(nome, [&](const QString& t) { lettura(env, t, campo); });
  };

  switch (Ca) {
    case 0:
      Tp = 0;
      passo([&] { campo = anni(sit, "fs_sit_as"); });
      break;
    case 1: testo("fi_sit_vltiscr", 1); break;
    case 2: conData("fd_sit_dt_iscr"); break;
    case 3: codice(Leggi_Id_Fornito_Di, "fs_sit_fdi_id"); break;
    case 4: testo("fs_sit_prov_id"); break;
    case 5: {
      // The class, section and course; a course without a description leaves "1/A ".
      Tp = 0;
      QString corso;
      conTesto("fs_sit_cso_id", [&](const QString& t) { Leggi_Id_Corso(env, t, corso); });
      passo([&] {
        campo = sit.text(QStringLiteral("fi_sit_cso_anno")) + QLatin1Char('/') +
                sit.text(QStringLiteral("fs_sit_sez")) + QLatin1Char(' ') + corso;
      });
      break;
    }
    case 6: codice(Leggi_Id_Piano_studi, "fs_sit_pstd_id"); break;
    case 7: codice(Leggi_Id_Piano_studi, "fs_sit_pstd2_id"); break;
    case 8: codice(Leggi_Id_Esito_Scol, "fs_sit_esfin_id"); break;
    case 9:
      Tp = 0;
      conTesto("fs_sit_giud_id", [&](const QString& t) { Leggi_Id_Voti(env, t, campo, 1); });
      break;
    case 10: si_no("fs_sit_flg_Priv"); break;
    case 11: testo("fi_sit_cr_sco", 1); break;
    case 12: testo("fs_sit_cr_fmt"); break;
    case 13: materia("fs_sit_eso_01_id"); break;
    case 14:
      Tp = 0;
      conTesto("fs_sit_teso1", [&](const QString& t) { Leggi_Motivo_Esonero(t, campo); });
      break;
    case 15: materia("fs_sit_malt_1"); break;
    case 16: materia("fs_sit_eso_02_id"); break;
    case 17:
      Tp = 0;
      conTesto("fs_sit_teso2", [&](const QString& t) { Leggi_Motivo_Esonero(t, campo); });
      break;
    case 18: materia("fs_sit_malt_2"); break;
    case 19: materia("fs_sit_eso_03_id"); break;
    case 20: testo("fs_sit_sez"); break;
    case 21: testo("fi_sit_cso_anno"); break;
    case 22: si_no("fs_sit_flg_ass"); break;
    case 23: si_no("fs_sit_flg_gs"); break;
    case 24: si_no("fs_sit_flg_me"); break;
    case 25: si_no("fs_sit_flg_act"); break;
    case 26: testo("fs_sit_gruppo"); break;
    case 27: testo("fs_sit_note"); break;
    case 28: codice(Leggi_Id_Situazione_Tasse, "fs_sit_stax_id"); break;
    case 29: codice(Leggi_Id_Esenzione_Tasse, "fs_sit_etax_id"); break;
    case 30: codice(Leggi_Id_Obbligo_Formativo, "fs_sit_ofmt_id"); break;
    case 31: conData("fd_sit_dt_trasf"); break;
    case 32:
      Tp = 0;
      conTesto("fs_sit_flg_trasf", [&](const QString& t) { Leggi_Motivo_Cessazione(t, campo); });
      break;
    case 33: testo("fs_sit_sc_trasf"); break;
    case 34: si_no("fs_sit_flg_dme"); break;
    case 35: si_no("fs_sit_pre_scu"); break;
    case 36: si_no("fs_sit_post_scu"); break;
    case 37:
      Tp = 0;
      passo([&] {
        if (colonnaNulla(sit, "fs_sit_ose_id")) return;
        Leggi_Id_Orario_Sett(c, Testo_Campo(sit, "fs_sit_cso_id").left(2), Testo_Campo(sit, "fs_sit_ose_id"),
                             campo);
      });
      break;
    case 38:
      Tp = 0;
      passo([&] {
        if (colonnaNulla(sit, "fi_sit_ore_set")) return;
        Tp = 1;
        campo = Testo_Campo(sit, "fi_sit_ore_set");
      });
      break;
    case 39: {
      // Both means of transport; only the second is tested, so a lone second one reads "-" and it.
      Tp = 0;
      QString primo;
      QString secondo;
      if (!passo([&] {
            if (!colonnaNulla(sit, "fs_sit_mtra1_id"))
              Leggi_Id_Trasporto(env, Testo_Campo(sit, "fs_sit_mtra1_id"), primo);
          }))
        break;
      if (!passo([&] {
            if (!colonnaNulla(sit, "fs_sit_mtra2_id"))
              Leggi_Id_Trasporto(env, Testo_Campo(sit, "fs_sit_mtra2_id"), secondo);
          }))
        break;
      campo = secondo.isEmpty() ? primo : primo + QLatin1Char('-') + secondo;
      break;
    }
    case 40:
    case 41:
      if (c.documenti()) {
        // The documents take the two calendar years of the school year here.
        Tp = 1;
        passo([&] {
          const QString anno = Testo_Campo(sit, "fs_sit_as");
          campo = Ca == 40 ? anno : QString::number(Anno_Successivo(anno));
        });
      } else {
        attivita(Ca == 40 ? "fs_sit_att1" : "fs_sit_att2");
      }
      break;
    case 42: attivita("fs_sit_att3"); break;
    case 43: attivita("fs_sit_att4"); break;
    case 44: attivita("fs_sit_att5"); break;
    case 45: attivita("fs_sit_att6"); break;
    case 46: attivita("fs_sit_att7"); break;
    case 47: attivita("fs_sit_att8"); break;
    case 48: attivita("fs_sit_att1"); break;
    case 49: attivita("fs_sit_att2"); break;
    default: break;
  }
}

void Leggi_Id_Orario_Sett(Contesto_Alunno& c, const QString& Id1, const QString& id2, QString& Descr) {
  // The timetables of the school years after 2006 are kept under "9999". A code table: kept for the
  // length of a run, like the other code lookups.
  const QString anni =
      c.Anno_Scolastico > QLatin1String("2006") ? QStringLiteral("9999") : QStringLiteral("2006");
  ::students::detail::Cerca(
      c.ambiente, QStringLiteral("Leggi_Id_Orario_Sett"), QStringLiteral("tb_alu_ose"),
      {QStringLiteral("fs_ose_os"), QStringLiteral("fs_ose_id"), QStringLiteral("fs_ose_as_f")},
      {Id1, id2, anni}, {QStringLiteral("fs_ose_desc")}, true,
      [&Descr](const Lettura_Codice& lettura) { Descr = lettura.testoNonNullo(0); });
}

}  // namespace prints::students
