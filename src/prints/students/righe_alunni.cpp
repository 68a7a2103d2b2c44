#include "prints/students/righe_alunni.h"

#include "output/formatta.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "prints/students/codici_alunni.h"
#include "prints/students/letture_curricolo.h"
#include "prints/students/qvalstal.h"
#include "prints/students/valori_anagrafe.h"
#include "prints/students/valori_curricolo.h"
#include "prints/students/valori_iscrizioni.h"
#include "shell/messaggi.h"
#include "students/letture_codici.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

namespace prints::students {

using ::students::Leggi_id_Alunno_Handicap;

namespace {

namespace codici = platform::codici;

const QString kResto = QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:");

// Counters of the totals line.
enum Contatore {
  Maschi = 0,
  Femmine = 1,
  Regolari = 2,
  Ripetenti = 3,
  Assicurati = 4,
  Gruppo_Sportivo = 5,
  Mensa = 6,
  Privatisti = 7,
  Vista = 8,
  Udito = 9,
  Psicofisici = 10
};

// The error trap of a builder: a failing step shows "Si è verificato un errore sul campo" with the
// field being built, unless its error is one the builder passes over, and reports the failure to the
// builder, which decides how to go on.
class Trappola {
 public:
  Trappola(platform::Ambiente& ambiente, QString dellaSub, QString resto,
           std::initializer_list<long> silenziosi)
      : ambiente_(ambiente),
        dellaSub_(std::move(dellaSub)),
        resto_(std::move(resto)),
        silenziosi_(silenziosi) {}

  // The field code the message names (0 before the first field).
  int Ca = 0;

  // Runs a step: 0 when it went through, else the number of its error (after the message).
  long operator()(const std::function<void()>& passo) const {
    try {
      passo();
      return 0;
    } catch (const platform::Errore& e) {
      if (!silenzioso(e.numero())) mostra(e.numero(), e.descrizione());
      return e.numero() != 0 ? e.numero() : shell::Errore_Interno;
    } catch (const std::exception& e) {
      mostra(shell::Errore_Interno, QString::fromUtf8(e.what()));
      return shell::Errore_Interno;
    }
  }

 private:
  bool silenzioso(long numero) const {
    for (long s : silenziosi_)
      if (s == numero) return true;
    return false;
  }
  void mostra(long numero, const QString& descrizione) const {
    ambiente_.host().messageBox(QStringLiteral("Si è verificato un errore sul campo ") + shell::Str(Ca) +
                                    dellaSub_ + resto_ + shell::ACapo + shell::Str(numero) +
                                    QLatin1Char('-') + descrizione,
                                platform::mb::Critical);
  }

  platform::Ambiente& ambiente_;
  QString dellaSub_;
  QString resto_;
  std::vector<long> silenziosi_;
};

// A flag or count compared with 1 as a number: a text "1" counts, a missing or non-numeric value
// does not.
bool Vale_Uno(const platform::db::Recordset& rs, const char* colonna) {
  const QVariant& valore = Valore_Campo(rs, colonna);
  if (valore.isNull()) return false;
  bool numero = false;
  const double n = Valore_Testo(valore.toString().trimmed(), &numero);
  return numero && n == 1.0;
}

// Appends one cell: the value laid out by its kind in the code's width, then the separator.
void Aggiungi_Cella(QVALSTAL& form, QString& Riga, int area, int Ca, const QString& campo, int Tp) {
  output::Aggiungi_Cella(form.ambiente(), Riga, campo, Tp, Larghezza_Campo_Alunni(form.Lunghezze, area, Ca));
  Riga += form.Br;
}

// The field codes of each area's list, read once per run for each text the list has, instead of
// once per student.
struct Codici_Aree_Corsa {
  std::array<QString, 5> testi;
  std::array<std::vector<int>, 5> codici;
  std::array<bool, 5> letti{};
};

// The codes of the list of `area`; outside a run read into `locali`.
const std::vector<int>& Codici_Area(QVALSTAL& form, int area, std::vector<int>& locali) {
  const QString& lista = form.Arrays.Campi_In_Stampa[std::size_t(area)];
  auto* corsa = output::memo_letture(form.ambiente()).dellaCorsa<Codici_Aree_Corsa>();
  if (corsa == nullptr || area < 0 || area >= int(corsa->testi.size())) {
    locali = Codici_Campo_Alunni(lista);
    return locali;
  }
  const std::size_t a = std::size_t(area);
  if (!corsa->letti[a] || corsa->testi[a] != lista) {
    corsa->testi[a] = lista;
    corsa->codici[a] = Codici_Campo_Alunni(lista);
    corsa->letti[a] = true;
  }
  return corsa->codici[a];
}

QString Area_Mancante(QVALSTAL& form, const QString& testo) {
  return output::FormattaStringa(form.ambiente(), testo, output::Tipi_FormattaStringa::Testo_Sinistra, 100) +
         form.Br;
}

}  // namespace

void Apri_Situazione_Alunno(QVALSTAL& form) {
  if (auto sit = Situazioni_Della_Corsa(form, Situazioni::Dell_Anno)) {
    form.Sit = std::move(*sit);
    return;
  }
  form.Sit = form.ambiente().connessione().query(
      QStringLiteral(
          "SELECT * FROM tb_alu_sit WHERE fs_sit_alu_id = ? AND fs_sit_as = ? AND fs_sit_flg_act = ?"),
      {Testo_Di(form.Alu, "fs_alu_id"), form.Anno_Sc1.text(), form.Stato_Selezionato});
}

void RigaDiStampa_da_Anagrafe(QVALSTAL& form, QString& Riga) {
  Trappola trappola(form.ambiente(), QStringLiteral("della SubRigaDiStampa_da_Anagrafe"), kResto,
                    {codici::UsoNonValidoNull});
  auto& conta = form.Arrays.Contatori_Totali;
  Contesto_Alunno c = form.contesto();

  trappola([&] {
    if (Testo_Di(form.Alu, "fs_alu_sex").toUpper() == QLatin1String("M"))
      ++conta[Maschi];
    else
      ++conta[Femmine];
  });
  if (form.St_Totali.isTicked()) {
    trappola([&] {
      QString disabilita;
      Leggi_id_Alunno_Handicap(form.ambiente(), Testo_Di(form.Alu, "fs_alu_id"), disabilita, 2);
      if (disabilita == QLatin1String("CH"))
        ++conta[Vista];
      else if (disabilita == QLatin1String("DH"))
        ++conta[Udito];
      else if (disabilita == QLatin1String("EH"))
        ++conta[Psicofisici];
    });
  }

  std::vector<int> codiciLocali;
  for (const int Ca : Codici_Area(form, Area_Anagrafico, codiciLocali)) {
    trappola.Ca = Ca;
    QString campo;
    int Tp = 0;
    if (trappola([&] { Select_Da_Anagrafe_Alunni(c, Ca, campo, Tp); }) != 0) campo.clear();
    trappola([&] { Aggiungi_Cella(form, Riga, Area_Anagrafico, Ca, campo, Tp); });
  }
}

void RigaDiStampa_da_Familiar(QVALSTAL& form, QString& Riga, int& Nr_Tut) {
  Trappola trappola(form.ambiente(), QStringLiteral(" della Sub RigaDiStampa_da_Familiar"), kResto,
                    {codici::UsoNonValidoNull, codici::NessunRecordCorrente});
  Contesto_Alunno c = form.contesto();
  const bool tutti = form.Stampa_Tutti_Familiari == 1;

  std::vector<int> codiciLocali;
  for (const int Ca : Codici_Area(form, Area_Familiari, codiciLocali)) {
    trappola.Ca = Ca;
    if (tutti) {
      // Each member has a line of his own: the second column group has nothing to add.
      if (Ca > 23) continue;
    } else {
      Nr_Tut = Ca <= 23 ? 0 : 1;
    }
    QString campo;
    int Tp = 0;
    if (trappola([&] { Select_Da_Familiari(c, Ca, campo, Tp, Nr_Tut); }) != 0) campo.clear();
    trappola([&] { Aggiungi_Cella(form, Riga, Area_Familiari, Ca, campo, Tp); });
  }
  trappola([&] {
    if (form.Tut.isOpen()) form.Tut.close();
  });
}

void RigaDiStampa_da_Curricol(QVALSTAL& form, QString& Riga) {
  Trappola trappola(form.ambiente(), QStringLiteral(" della Sub RigaDiStampa_da_Curricol"), kResto,
                    {codici::UsoNonValidoNull, codici::NessunRecordCorrente});
  auto& conta = form.Arrays.Contatori_Totali;
  // Without a school situation one cell stands for the whole area.
  const auto mancante = [&] {
    trappola([&] {
      if (form.Sit.isOpen()) form.Sit.close();
    });
    Riga += Area_Mancante(form, QStringLiteral("Curricolo non inserito"));
  };

  if (trappola([&] { Apri_Situazione_Alunno(form); }) != 0) return;
  bool inserito = false;
  const long errore = trappola([&] {
    platform::db::Recordset& sit = form.Sit;
    if (sit.eof()) return;
    inserito = true;
    ++conta[Vale_Uno(sit, "fi_sit_vltiscr") ? Regolari : Ripetenti];
    if (Vale_Uno(sit, "fs_sit_flg_ass")) ++conta[Assicurati];
    if (Vale_Uno(sit, "fs_sit_flg_gs")) ++conta[Gruppo_Sportivo];
    if (Vale_Uno(sit, "fs_sit_flg_me")) ++conta[Mensa];
    if (Vale_Uno(sit, "fs_sit_flg_Priv")) ++conta[Privatisti];
  });
  if (errore != 0 && errore != codici::NessunRecordCorrente) return;
  if (!inserito || errore == codici::NessunRecordCorrente) {
    mancante();
    return;
  }

  Contesto_Alunno c = form.contesto();
  std::vector<int> codiciLocali;
  for (const int Ca : Codici_Area(form, Area_Curricolo, codiciLocali)) {
    trappola.Ca = Ca;
    QString campo;
    int Tp = 0;
    int Fine = 0;
    // Any failure but a missing value ends the area here: the cells after it are not appended.
    const long esito = trappola([&] { Select_Da_Curricolo_Alunni(c, Ca, campo, Tp, Fine); });
    if (esito == codici::NessunRecordCorrente) {
      mancante();
      return;
    }
    if (esito != 0 && esito != codici::UsoNonValidoNull) return;
    if (esito != 0) campo.clear();
    if (Fine != 0) {
      Riga += campo;
      break;
    }
    if (trappola([&] { Aggiungi_Cella(form, Riga, Area_Curricolo, Ca, campo, Tp); }) != 0) return;
  }
  trappola([&] {
    if (form.Sit.isOpen()) form.Sit.close();
  });
}

void RigaDiStampa_da_Iscrizio(QVALSTAL& form, QString& Riga) {
  Trappola trappola(form.ambiente(), QStringLiteral(" della Sub RigaDiStampa_da_Iscrizio"), kResto,
                    {codici::UsoNonValidoNull, codici::NessunRecordCorrente});
  // A missing enrolment found by the builder's own steps ends the area as the reader does.
  const auto inesistente = [&] {
    trappola([&] {
      if (form.Isc.isOpen()) form.Isc.close();
    });
    Riga += Area_Mancante(form, QStringLiteral("Iscrizione inesistente"));
  };

  const long apertura = trappola([&] {
    form.Isc = form.ambiente().connessione().query(
        QStringLiteral("SELECT * FROM tb_alu_iscr WHERE fs_iscr_alu_id = ? AND fs_iscr_as = ?"),
        {Testo_Di(form.Alu, "fs_alu_id"), form.Anno_Sc1.text()});
  });
  if (apertura == codici::NessunRecordCorrente) {
    inesistente();
    return;
  }

  Contesto_Alunno c = form.contesto();
  std::vector<int> codiciLocali;
  for (const int Ca : Codici_Area(form, Area_Iscrizioni, codiciLocali)) {
    trappola.Ca = Ca;
    QString campo;
    int Tp = 0;
    int Fine = 0;
    const long esito = trappola([&] { Select_Da_Iscrizioni_Alunni(c, Ca, campo, Tp, Fine); });
    if (esito == codici::NessunRecordCorrente) {
      inesistente();
      return;
    }
    if (esito != 0) campo.clear();
    if (Fine != 0) {
      Riga += campo;
      return;
    }
    trappola([&] { Aggiungi_Cella(form, Riga, Area_Iscrizioni, Ca, campo, Tp); });
  }
}

void RigaDiStampa_Da_Varie_Al(QVALSTAL& form, QString& Riga) {
  Trappola trappola(form.ambiente(), QStringLiteral(" della Sub RigaDiStampa_da_Varie_Al"),
                    QStringLiteral(". L'elaboraz.ne riprende dal campo successivo:"),
                    {codici::UsoNonValidoNull, codici::NessunRecordCorrente});
  Contesto_Alunno c = form.contesto();

  trappola([&] { Leggi_Id_Familiari(c, Testo_Di(form.Alu, "fs_alu_id"), form.Familiari_Alunno); });
  trappola([&] { Apri_Situazione_Alunno(form); });

  std::vector<int> codiciLocali;
  for (const int Ca : Codici_Area(form, Area_Varie, codiciLocali)) {
    trappola.Ca = Ca;
    QString campo;
    int Tp = 0;
    if (trappola([&] { Select_Da_Varie_Alunni(c, Ca, campo, Tp); }) != 0) campo.clear();
    trappola([&] { Aggiungi_Cella(form, Riga, Area_Varie, Ca, campo, Tp); });
  }
  trappola([&] {
    if (form.Sit.isOpen()) form.Sit.close();
  });
}

}  // namespace prints::students
